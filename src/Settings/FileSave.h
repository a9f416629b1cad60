#pragma once

#include <QByteArray>
#include <QString>

namespace Brisko::Configs {

/// Puts the text in the regular file at the path (no link), or in a new file there, and keeps what
/// the file is: its folder, owner, group, mode and every name it has. False with the reason when
/// that failed; the old content then stays, also after a disk that filled up part-way.
bool SaveFileText(const QString& path, const QByteArray& text, QString& whyNot);

}
