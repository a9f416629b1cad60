#pragma once

// Reading the figures, apart from MemoryLimits.h: the system's headers come only into the files
// that read them.
#include "MemoryLimits.h"

#include <QString>
#include <QtGlobal>

#include <cstdint>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace Brisko::Platform {

#if defined(Q_OS_UNIX)
/// This process's limits as the system gives them now.
MemoryLimits ReadMemoryLimits();

/// The lowest memory limit of the control groups that the group list (the text of /proc/self/cgroup)
/// names, and of the groups above them, in both versions of the control group file system mounted
/// under root; None when no group sets one.
std::uint64_t ControlGroupMemoryLimit(const QString& groupList, const QString& root);
#elif defined(Q_OS_WIN)
/// Windows bounds a process by its machine's physical memory.
inline MemoryLimits ReadMemoryLimits()
{
    MEMORYSTATUSEX status {};
    status.dwLength = sizeof(status);
    MemoryLimits limits;
    if (GlobalMemoryStatusEx(&status))
        limits.Physical = status.ullTotalPhys;
    return limits;
}
#else
/// A system with no known way to ask sets no limit here; the game's own limit still holds.
inline MemoryLimits ReadMemoryLimits()
{
    return {};
}
#endif

}
