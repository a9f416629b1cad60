#include "MachineMemory.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace Brisko::Platform {

namespace {

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A limit file holds a number of bytes, or "max" (or nothing readable) for no limit.
std::uint64_t LimitIn(const QString& path)
{
    bool number = false;
    const std::uint64_t bytes = ReadFile(path).trimmed().toULongLong(&number);
    return number ? bytes : MemoryLimits::None;
}

/// The lowest limit that a limit file sets in the group at path below the mount, or in any group
/// above it up to the mount itself: a group's own file may say "max" under a limited parent.
std::uint64_t LowestLimitUpFrom(const QString& mount, const QString& path, const QString& file)
{
    std::uint64_t lowest = MemoryLimits::None;
    QString group = QDir::cleanPath(QStringLiteral("/") + path);
    for (;;) {
        lowest = std::min(lowest, LimitIn(QDir::cleanPath(mount + group) + QLatin1Char('/') + file));
        if (group == QStringLiteral("/"))
            return lowest;
        group = group.left(std::max(qsizetype(1), group.lastIndexOf(QLatin1Char('/'))));
    }
}

std::uint64_t PhysicalBytes()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pages > 0 && pageSize > 0 ? std::uint64_t(pages) * std::uint64_t(pageSize) : MemoryLimits::None;
}

std::uint64_t AddressSpaceBytes()
{
    rlimit limit {};
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return MemoryLimits::None;
    return std::uint64_t(limit.rlim_cur);
}

}

std::uint64_t ControlGroupMemoryLimit(const QString& groupList, const QString& root)
{
    std::uint64_t lowest = MemoryLimits::None;
    // Each line: hierarchy id, controllers, the group's path. Version 2 has id 0 and no controllers.
    for (const QString& line : groupList.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char(':'));
        if (fields.size() < 3)
            continue;
        const QString path = fields.mid(2).join(QLatin1Char(':'));
        if (fields[0] == QStringLiteral("0") && fields[1].isEmpty())
            lowest = std::min(lowest, LowestLimitUpFrom(root, path, QStringLiteral("memory.max")));
        else if (fields[1].split(QLatin1Char(',')).contains(QStringLiteral("memory")))
            lowest = std::min(lowest, LowestLimitUpFrom(root + QStringLiteral("/memory"), path,
                                                         QStringLiteral("memory.limit_in_bytes")));
    }
    return lowest;
}

MemoryLimits ReadMemoryLimits()
{
    return {PhysicalBytes(), AddressSpaceBytes(),
            ControlGroupMemoryLimit(QString::fromUtf8(ReadFile(QStringLiteral("/proc/self/cgroup"))),
                                    QStringLiteral("/sys/fs/cgroup"))};
}

}
