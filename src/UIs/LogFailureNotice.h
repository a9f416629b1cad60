#pragma once

#include <QSet>
#include <QString>

class QWidget;

namespace Brisko {
class LogError;
}

namespace Brisko::UIs {

/// Tells the player that game logs cannot be written. A fault that lasts (a full disk, a save
/// directory that cannot be made) fails every new game alike: the player hears of each reason once,
/// and again only once a log has been opened in between.
class LogFailureNotice {
public:
    /// The warnings open window-modal over this window.
    explicit LogFailureNotice(QWidget& window);

    /// A game goes on without its log: tells the player, unless already told of the same reason.
    void Failed(const LogError& error);
    /// A game log was opened: the next failure is told, whatever its reason.
    void Succeeded();

private:
    QWidget& _window;
    /// Reasons told since the last log that could be opened.
    QSet<QString> _toldReasons;
};

}
