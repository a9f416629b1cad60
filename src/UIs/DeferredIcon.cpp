/*
 * Wraps a function that makes an icon in an icon engine that calls the function on first need and
 * keeps its result. Every drawing, sizing and null query then answers from that one icon.
 * DeferredIcon hands the engine to a QIcon, which takes ownership of it.
 */
#include "DeferredIcon.h"

#include <QIconEngine>

#include <optional>

namespace Brisko::UIs {

namespace {

class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make)
        : _make(std::move(make))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().pixmap(size, mode, state);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The scale goes to QIcon's pixmap overload that takes a device pixel ratio.
        return Icon().pixmap(size, scale, mode, state);
    }

    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Icon().availableSizes(mode, state);
    }

    // Asking whether the icon is null already makes it.
    bool isNull() override { return Icon().isNull(); }

    QString key() const override { return QStringLiteral("deferred"); }

    // The copy carries the function and any icon already made, so it does not make the icon again.
    QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

private:
    // The icon is made at most once per engine; key() avoids this call and so never pays for it.
    const QIcon& Icon()
    {
        if (!_icon)
            _icon = _make();
        return *_icon;
    }

    std::function<QIcon()> _make;
    std::optional<QIcon> _icon;
};

}

QIcon DeferredIcon(std::function<QIcon()> make)
{
    return QIcon(new DeferredIconEngine(std::move(make)));
}

}
