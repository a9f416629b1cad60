/*
 * Recomputes a finished log's END value apart from the logger.
 */
#include "EndDigest.h"

#include <QCryptographicHash>

namespace Brisko::Testing {

QByteArray ExpectedEndValue(const QByteArray& throughResult, const QString& elapsedText)
{
    const QByteArray fileDigest = QCryptographicHash::hash(throughResult, QCryptographicHash::Sha1);
    const QByteArray timeDigest = QCryptographicHash::hash(elapsedText.toUtf8(), QCryptographicHash::Sha1);
    QByteArray combined(20, '\0');
    for (int i = 0; i < 20; ++i)
        combined[i] = static_cast<char>(fileDigest[i] ^ timeDigest[i]);
    // Base64 of the 20-byte XOR is 28 characters ending in one '=', which chopped(1) removes.
    return combined.toBase64().chopped(1);
}

}
