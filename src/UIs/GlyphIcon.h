#pragma once

#include <QIcon>
#include <QString>

class QWidget;

namespace Brisko::UIs {

/// A glyph drawn as a small icon (a menu item's) in the widget's text colour, at the widget's
/// scale. The glyph is drawn when the icon is first shown.
QIcon GlyphIcon(const QWidget& widget, const QString& glyph);

}
