// The floor that the program's start-up is measured against: a plain Qt window that paints one
// board of the given size in cells, with nothing else. Usage: BareWindow WIDTH HEIGHT
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <cstdlib>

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
    if (argc != 3)
        return 2;
    Board board(std::atoi(argv[1]), std::atoi(argv[2]));
    board.show();
    return QApplication::exec();
}
