// Draws Brisko's icon: a round mine with eight spikes and a glint, on a transparent square.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {
// Width and height in pixels. The centre is at 90,90, and the longest spike reaches 78 plus a
// round cap of 7, so 85, inside the square.
constexpr int Size = 180;

void DrawSpikes(QPainter& painter, QPointF centre)
{
    painter.setPen(QPen(QColor(0x26, 0x2b, 0x33), 14, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees, so even i gives 0, 90, 180 and 270 degrees, the straight spikes.
        const double angle = i * std::numbers::pi / 4;
        // The straight spikes reach further than the diagonal ones, as on a sea mine.
        const double reach = i % 2 == 0 ? 78 : 66;
        const QPointF tip(centre.x() + reach * std::cos(angle), centre.y() + reach * std::sin(angle));
        painter.drawLine(centre, tip);
    }
}

void DrawBody(QPainter& painter, QPointF centre)
{
    // The gradient's centre sits 16 pixels up and left of the body's, so the light falls from the
    // upper left.
    QRadialGradient shade(centre - QPointF(16, 16), 62);
    shade.setColorAt(0, QColor(0x5a, 0x63, 0x70));
    shade.setColorAt(1, QColor(0x14, 0x17, 0x1c));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawEllipse(centre, 50, 50);

    painter.setBrush(QColor(255, 255, 255, 215));
    // Drawn after the body so the glint lies on top, at 70,70.
    painter.drawEllipse(centre - QPointF(20, 20), 12, 12);
}
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Exits with 2 on wrong usage and 1 when the file cannot be written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-icon OUTPUT.png\n");
        return 2;
    }
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre(Size / 2.0, Size / 2.0);
        // Spikes first, so the body covers their inner ends.
        DrawSpikes(painter, centre);
        DrawBody(painter, centre);
    }
    // The PNG format is forced, whatever extension the path has.
    if (!image.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "draw-icon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
