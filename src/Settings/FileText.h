#pragma once

#include <QByteArray>
#include <QString>

namespace Brisko::Configs {

/// The text of a file's bytes: a leading byte-order mark (UTF-8, UTF-16 or UTF-32, either byte
/// order) selects the encoding and is dropped; without one the bytes are UTF-8. Bytes that are not
/// valid in the encoding become U+FFFD.
QString DecodeFileText(const QByteArray& bytes);

}
