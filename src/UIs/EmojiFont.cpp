/*
 * Names the colour emoji family and puts it ahead of a font's families.
 */
#include "EmojiFont.h"

#include <QStringList>

namespace Brisko::UIs {

QString EmojiFamily()
{
    return QStringLiteral("Noto Color Emoji");
}

QFont WithColourEmoji(QFont font)
{
    font.setFamilies(QStringList(EmojiFamily()) + font.families());
    return font;
}

}
