#include "FileIdentity.h"

#include <QFile>

#include <sys/stat.h>

namespace Brisko::Platform {

bool IsNameOfOpenFile(const QString& path, const QFileDevice& file)
{
    struct stat opened {};
    struct stat named {};
    // lstat: a link at the name is examined as the link, not as what it leads to.
    return file.handle() >= 0 && fstat(file.handle(), &opened) == 0
        && lstat(QFile::encodeName(path).constData(), &named) == 0 && named.st_dev == opened.st_dev
        && named.st_ino == opened.st_ino;
}

}
