/*
 * Windows form of the open-file test: compares the volume serial number and file index of the open
 * descriptor with those of the entry found at the path.
 */
#include "FileIdentity.h"

#include <QDir>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <io.h>
#include <windows.h>

namespace Brisko::Platform {

bool IsNameOfOpenFile(const QString& path, const QFileDevice& file)
{
    BY_HANDLE_FILE_INFORMATION opened {};
    // Qt's handle is a C runtime descriptor; _get_osfhandle yields the Windows handle behind it.
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    if (handle == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(handle, &opened))
        return false;
    // The entry itself: a link is opened as the link, not as what it leads to.
    const HANDLE entry = CreateFileW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()), 0,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                     FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (entry == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION named {};
    const bool examined = GetFileInformationByHandle(entry, &named);
    // Closed whether or not the information was read, so no return leaves it open.
    CloseHandle(entry);
    return examined && named.dwVolumeSerialNumber == opened.dwVolumeSerialNumber
        && named.nFileIndexHigh == opened.nFileIndexHigh && named.nFileIndexLow == opened.nFileIndexLow;
}

}
