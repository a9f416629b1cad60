#pragma once

#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <optional>

namespace Brisko::Platform {

/// What a file is apart from its content: what a file put in its place must have as well, and its
/// names, which such a file would not take over.
struct FileTraits {
    bool Regular = true;
    /// The names (hard links) the file has.
    std::uint64_t Links = 1;
    std::uint32_t Owner = 0;
    std::uint32_t Group = 0;
    /// The permission bits, the set-ID and sticky bits included.
    std::uint32_t Mode = 0;

    /// Same owner, group and mode.
    bool SameOwnership(const FileTraits& other) const
    {
        return Owner == other.Owner && Group == other.Group && Mode == other.Mode;
    }
};

#if defined(Q_OS_UNIX)
/// The traits of the file at the path, links followed; none when it cannot be examined.
std::optional<FileTraits> TraitsAt(const QString& path);
/// The traits of an open file; none when it cannot be examined.
std::optional<FileTraits> TraitsOf(int handle);
/// Gives the open file the owner, group and mode of the traits; false when the system refuses, as
/// it does to all but the superuser for another owner.
bool GiveOwnership(int handle, const FileTraits& traits);
#else
/// Elsewhere a file has its one name and its owner as its folder gives them; nothing is kept apart
/// from what Qt keeps.
inline std::optional<FileTraits> TraitsAt(const QString&)
{
    return FileTraits{};
}
inline std::optional<FileTraits> TraitsOf(int)
{
    return FileTraits{};
}
inline bool GiveOwnership(int, const FileTraits&)
{
    return true;
}
#endif

}
