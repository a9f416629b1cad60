#pragma once

#include <QString>
#include <QWidget>

namespace Brisko::UIs {

/// A group of controls inside a thin frame with rounded corners, its bold title sitting on the
/// frame's top line.
class GroupFrame : public QWidget {
    Q_OBJECT

public:
    GroupFrame(const QString& header, QWidget* content, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont HeaderFont() const;
    /// The title's patch of window background, which hides the frame line behind the title.
    QRect HeaderRect() const;

    QString _header;
};

}
