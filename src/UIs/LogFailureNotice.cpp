/*
 * Keeps the set of failure reasons already shown: a failure whose reason is in the set is dropped,
 * a new reason is added and shown, and a successful log empties the set.
 */
#include "LogFailureNotice.h"

#include "Logger.h"
#include "PlayerNotice.h"

namespace Brisko::UIs {

LogFailureNotice::LogFailureNotice(QWidget& window)
    : _window(window)
{
}

void LogFailureNotice::Failed(const LogError& error)
{
    if (_toldReasons.contains(error.Reason()))
        return;
    _toldReasons.insert(error.Reason());
    TellPlayer(_window, QStringLiteral("The game log cannot be written, so this game goes on without one.\n%1\n\n"
                                       "Later games that fail for the same reason go on without a word. "
                                       "\"Option > Log\" switches game logs off.")
                            .arg(QString::fromUtf8(error.what())));
}

void LogFailureNotice::Succeeded()
{
    _toldReasons.clear();
}

}
