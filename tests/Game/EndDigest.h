#pragma once

#include <QByteArray>
#include <QString>

namespace Brisko::Testing {

/// The END value a finished log must carry, computed apart from the logger: the SHA-1 of the file
/// through its RESULT line XOR the SHA-1 of the elapsed text, in Base64 without its trailing "=".
QByteArray ExpectedEndValue(const QByteArray& throughResult, const QString& elapsedText);

}
