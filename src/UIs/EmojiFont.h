#pragma once

#include <QFont>
#include <QString>

namespace Brisko::UIs {

/// The family that draws emoji in colour. Left to Qt's fallback, an emoji can come from a font that
/// has it in black and white only (DejaVu Sans holds the faces).
QString EmojiFamily();

/// The font with the colour emoji family ahead of its own families, for text made only of emoji.
QFont WithColourEmoji(QFont font);

}
