#include "OneLineLabel.h"

namespace Brisko::UIs {

namespace {
/// Room enough for one line of text, as QLabel gives it when it measures.
constexpr int Room = 2000;
}

// The same measure as QLabel's for text that does not wrap: the text's bounds and the margin and
// contents margins around them.
QSize OneLineLabel::sizeHint() const
{
    ensurePolished();
    // An empty label is as wide as an average character; QLabel knows that without a glyph.
    if (text().isEmpty())
        return QLabel::sizeHint();
    const QSize line = _line.Size(text(), font(), [this] {
        // Centring only moves the bounds; QLabel measures without it.
        const int flags = int(alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter));
        return fontMetrics().boundingRect(QRect(0, 0, Room, Room), flags, text()).size();
    });
    const QMargins margins = contentsMargins();
    const int padding = 2 * margin();
    return QSize(line.width() + padding + margins.left() + margins.right(),
                 line.height() + padding + margins.top() + margins.bottom())
        .expandedTo(minimumSize());
}

QSize OneLineLabel::minimumSizeHint() const
{
    return sizeHint();
}

}
