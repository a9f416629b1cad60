#pragma once

#include <QByteArray>

namespace Brisko::Configs {

/// The JSON text with every number beyond the range of a double written over by a number within it,
/// of as many characters: the parser stops at such a number as at a syntax error, while a setting
/// refuses it as it refuses any exponent, and a member of another name is skipped whatever its
/// value. Only numbers before the first syntax error are found; the parser stops there anyway.
QByteArray WithNumbersInRange(QByteArray json);

}
