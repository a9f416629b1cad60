#pragma once

#include <QFileDevice>
#include <QString>

namespace Brisko::Platform {

/// Whether the directory entry at path is the open file itself: neither a link, even one to it, nor
/// another file put at the name since the file was opened. False when either cannot be examined.
bool IsNameOfOpenFile(const QString& path, const QFileDevice& file);

}
