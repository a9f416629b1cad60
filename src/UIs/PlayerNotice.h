#pragma once

class QString;
class QWidget;

namespace Brisko::UIs {

/// Tells the player of a problem in a warning box, window-modal over the given window. The box
/// opens once the event loop is free, so a window that is not shown yet gets it when it shows.
void TellPlayer(QWidget& window, const QString& text);

}
