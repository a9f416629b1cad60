/*
 * Queues the warning box on the window's event loop, so the call returns at once.
 */
#include "PlayerNotice.h"

#include "Version.h"

#include <QMessageBox>
#include <QMetaObject>
#include <QString>

namespace Brisko::UIs {

void TellPlayer(QWidget& window, const QString& text)
{
    QMetaObject::invokeMethod(
        &window,
        [&window, text] {
            auto* box = new QMessageBox(QMessageBox::Warning, QString::fromLatin1(ProductName), text,
                                        QMessageBox::Ok, &window);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
        },
        Qt::QueuedConnection);
}

}
