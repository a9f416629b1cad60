#pragma once

#include <QByteArray>
#include <QString>

namespace Brisko::Testing {

/// The whole file; a failure to open it fails the test.
QByteArray Read(const QString& path);

/// Creates or empties the file and writes the content; a failure fails the test.
void Write(const QString& path, const QByteArray& content);

}
