#pragma once

class QLabel;
class QString;
class QWidget;

namespace Brisko::UIs {

/// The labels of the main window's status row, in its text size of 24 pixels.

/// A colour emoji: the clock face or the bomb beside the two numbers.
QLabel* EmojiLabel(const QString& glyph, QWidget& parent);

/// A number, centred: at least as wide as the usual three digits, and wider for a number that
/// needs it, so that every number shows whole. Its width changes only with its count of digits
/// (a minus sign counting as one), not with the shapes of the digits.
QLabel* NumberLabel(QWidget& parent);

}
