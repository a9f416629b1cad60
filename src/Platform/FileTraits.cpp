/*
 * Reads a file's kind, link count, owner, group and permission bits through stat or fstat, and
 * applies an owner, group and mode to an open file.
 */
#include "FileTraits.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace Brisko::Platform {

namespace {

FileTraits TraitsFrom(const struct stat& status)
{
    // Masking with 07777 keeps the permission, set-ID and sticky bits and drops the file-type
    // bits.
    return FileTraits{S_ISREG(status.st_mode), std::uint64_t(status.st_nlink), std::uint32_t(status.st_uid),
                      std::uint32_t(status.st_gid), std::uint32_t(status.st_mode & 07777)};
}

}

std::optional<FileTraits> TraitsAt(const QString& path)
{
    struct stat status {};
    if (stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return TraitsFrom(status);
}

std::optional<FileTraits> TraitsOf(int handle)
{
    struct stat status {};
    if (fstat(handle, &status) != 0)
        return std::nullopt;
    return TraitsFrom(status);
}

// The mode is set after the owner: a change of owner clears the set-ID bits.
bool GiveOwnership(int handle, const FileTraits& traits)
{
    // The && stops at a refused fchown, leaving the mode unchanged.
    return fchown(handle, traits.Owner, traits.Group) == 0 && fchmod(handle, traits.Mode) == 0;
}

}
