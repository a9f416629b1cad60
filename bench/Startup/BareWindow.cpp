// The floor that the program's start-up is measured against: a plain Qt window that paints one
// board of the given size in cells, with nothing else; given a text, the window shows it on one
// line above the board, in Qt's own font, for the floor of a window that shows any text at all.
// Usage: BareWindow WIDTH HEIGHT [TEXT]
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdlib>
#include <memory>

namespace {

constexpr int CellStep = 28;

class Board : public QWidget {
public:
    Board(int width, int height)
        : _width(width)
        , _height(height)
    {
        setFixedSize(_width * CellStep, _height * CellStep);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        painter.setBrush(palette().color(QPalette::Button));
        for (int y = 0; y < _height; ++y) {
            for (int x = 0; x < _width; ++x)
                painter.drawRect(x * CellStep, y * CellStep, CellStep - 1, CellStep - 1);
        }
    }

private:
    int _width;
    int _height;
};

}

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 3 && argc != 4)
        return 2;
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    std::unique_ptr<QWidget> window;
    if (argc == 3) {
        window = std::make_unique<Board>(width, height);
    } else {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new QLabel(QString::fromLocal8Bit(argv[3])));
        layout->addWidget(new Board(width, height));
    }
    window->show();
    return QApplication::exec();
}
