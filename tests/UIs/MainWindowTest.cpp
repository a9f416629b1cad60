#include "AboutWindow.h"
#include "Block.h"
#include "BoardScroller.h"
#include "BoardView.h"
#include "DifficultyWindow.h"
#include "FileSizeLimit.h"
#include "MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <QWindow>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Brisko;
using namespace Brisko::UIs;

namespace {

const QString Smile = QStringLiteral(u"🙂");
const QString Tense = QStringLiteral(u"😬");
const QString Cool = QStringLiteral(u"😎");
const QString Dizzy = QStringLiteral(u"😵");

/// Runs the event loop until the condition holds or a generous deadline passes.
bool WaitFor(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(10000);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

/// A fresh working directory for one window: its settings file and its game logs.
class Sandbox {
public:
    explicit Sandbox(const QByteArray& settings = {})
        : _previous(QDir::currentPath())
    {
        EXPECT_TRUE(_dir.isValid());
        QDir::setCurrent(_dir.path());
        if (!settings.isEmpty())
            WriteFile(QStringLiteral("Brisko.bcfg"), settings);
    }
    ~Sandbox() { QDir::setCurrent(_previous); }

    static void WriteFile(const QString& name, const QByteArray& bytes)
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray ReadFile(const QString& name)
    {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QStringList Logs() { return QDir(QStringLiteral("save")).entryList({QStringLiteral("*.bsave")}, QDir::Files, QDir::Name); }
    /// The only game log of the sandbox.
    static QByteArray Log()
    {
        const QStringList logs = Logs();
        EXPECT_EQ(logs.size(), 1) << logs.join(u' ').toStdString();
        return logs.isEmpty() ? QByteArray() : ReadFile(QStringLiteral("save/") + logs.last());
    }

private:
    QString _previous;
    QTemporaryDir _dir;
};

QByteArray Settings(int difficulty, int width = 10, int height = 10, int count = 25, bool log = true)
{
    return QStringLiteral(R"({"Difficulty":%1,"Width":%2,"Height":%3,"Count":%4,"LogEnabled":%5})")
        .arg(difficulty).arg(width).arg(height).arg(count).arg(log ? u"true" : u"false")
        .toUtf8();
}

using Move = std::pair<std::string, int>;

/// The player's moves in a game log, as (tag, cell index).
std::vector<Move> Moves(const QByteArray& log)
{
    static const QRegularExpression line(QStringLiteral(R"(^\[[^\]]*\] (FLIP|SWITCHFLAG|SWEEP)\t(\d+) )"));
    std::vector<Move> moves;
    for (const QByteArray& text : log.split('\n')) {
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(text));
        if (match.hasMatch())
            moves.emplace_back(match.captured(1).toStdString(), match.captured(2).toInt());
    }
    return moves;
}

/// The main window, shown, with a way to reach its parts and to click its cells.
class Window {
public:
    Window()
        : _window(std::make_unique<MainWindow>())
    {
        _window->show();
        EXPECT_TRUE(WaitFor([this] { return _window->isVisible(); }));
        QCoreApplication::processEvents();
    }

    MainWindow& Get() { return *_window; }
    void Destroy() { _window.reset(); }
    BoardView& Board() { return *_window->findChild<BoardView*>(QStringLiteral("blocks")); }
    QAction& Action(const QString& name) { return *_window->findChild<QAction*>(name); }
    /// Chooses the menu item with the given text.
    void Choose(const QString& text)
    {
        for (QAction* action : _window->findChildren<QAction*>())
            if (action->text() == text) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no menu item " << text.toStdString();
    }
    QString Face() { return _window->findChild<QPushButton*>(QStringLiteral("reset"))->text(); }
    QMessageBox* Box()
    {
        for (QMessageBox* box : _window->findChildren<QMessageBox*>())
            if (box->isVisible())
                return box;
        return nullptr;
    }

    int Columns() { return Board().contentsRect().width() / BoardView::CellStep; }
    int CellCount() { return Columns() * (Board().contentsRect().height() / BoardView::CellStep); }
    /// The middle of a cell's slot on the board view.
    static QPoint Centre(int index, int columns)
    {
        constexpr int Offset = BoardView::Overhang + BoardView::CellStep / 2;
        return {index % columns * BoardView::CellStep + Offset, index / columns * BoardView::CellStep + Offset};
    }
    QPoint Centre(int index) { return Centre(index, Columns()); }
    Block& Cell(int index) { return *Board().BlockAt(Centre(index)); }
    /// The first cell that matches, by index.
    int Find(const std::function<bool(const Block&)>& match)
    {
        for (int index = 0; index < CellCount(); ++index)
            if (match(Cell(index)))
                return index;
        ADD_FAILURE() << "no such cell";
        return 0;
    }
    int SafeNumber() { return Find([](const Block& cell) { return cell.Value > 0; }); }
    int Mine() { return Find([](const Block& cell) { return cell.Value < 0; }); }

    /// Mouse events on the board, with the buttons held after the event as Qt reports them.
    void Mouse(QEvent::Type type, int index, Qt::MouseButton button, Qt::MouseButtons held)
    {
        const QPoint point = Centre(index);
        QMouseEvent event(type, point, Board().mapToGlobal(point), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&Board(), &event);
    }
    void Click(int index, Qt::MouseButton button)
    {
        Mouse(QEvent::MouseButtonPress, index, button, button);
        Mouse(QEvent::MouseButtonRelease, index, button, Qt::NoButton);
    }

private:
    std::unique_ptr<MainWindow> _window;
};

// --- Gestures -------------------------------------------------------------------------------

/// One step of a gesture: a button goes down (+) or up (-), or the pointer moves, on cell A or B.
struct Step {
    QEvent::Type Type;
    Qt::MouseButton Button;
    char Cell;
};

struct GestureCase {
    const char* Name;
    std::vector<Step> Steps;
    /// The moves the game log must show, on cell A or B.
    std::vector<std::pair<const char*, char>> Moves;
};

constexpr auto Down = QEvent::MouseButtonPress;
constexpr auto Up = QEvent::MouseButtonRelease;
constexpr auto Over = QEvent::MouseMove;
constexpr auto L = Qt::LeftButton;
constexpr auto R = Qt::RightButton;
constexpr auto M = Qt::MiddleButton;

TEST(MainWindowGestures, EachGestureMakesExactlyTheMovesOfItsTable)
{
    const std::vector<GestureCase> cases = {
        {"left click", {{Down, L, 'A'}, {Up, L, 'A'}}, {{"FLIP", 'A'}}},
        {"right click", {{Down, R, 'A'}, {Up, R, 'A'}}, {{"SWITCHFLAG", 'A'}}},
        {"middle click", {{Down, M, 'A'}, {Up, M, 'A'}}, {{"SWEEP", 'A'}}},
        {"left, right, left up, right up", {{Down, L, 'A'}, {Down, R, 'A'}, {Up, L, 'A'}, {Up, R, 'A'}}, {{"SWEEP", 'A'}}},
        {"left, right, right up, left up", {{Down, L, 'A'}, {Down, R, 'A'}, {Up, R, 'A'}, {Up, L, 'A'}}, {{"SWEEP", 'A'}}},
        {"right, left, left up, right up", {{Down, R, 'A'}, {Down, L, 'A'}, {Up, L, 'A'}, {Up, R, 'A'}}, {{"SWEEP", 'A'}}},
        {"right, left, right up, left up", {{Down, R, 'A'}, {Down, L, 'A'}, {Up, R, 'A'}, {Up, L, 'A'}}, {{"SWEEP", 'A'}}},
        {"chord, then a left click without a move only re-arms",
         {{Down, L, 'A'}, {Down, R, 'A'}, {Up, L, 'A'}, {Up, R, 'A'}, {Down, L, 'A'}, {Up, L, 'A'}},
         {{"SWEEP", 'A'}}},
        {"chord, then a right click without a move only re-arms",
         {{Down, L, 'A'}, {Down, R, 'A'}, {Up, R, 'A'}, {Up, L, 'A'}, {Down, R, 'B'}, {Up, R, 'B'}},
         {{"SWEEP", 'A'}}},
        {"chord, a move, then a left click uncovers",
         {{Down, L, 'A'}, {Down, R, 'A'}, {Up, L, 'A'}, {Up, R, 'A'}, {Over, Qt::NoButton, 'B'}, {Down, L, 'A'}, {Up, L, 'A'}},
         {{"SWEEP", 'A'}, {"FLIP", 'A'}}},
        {"left press dragged off to another cell", {{Down, L, 'A'}, {Over, L, 'B'}, {Up, L, 'B'}}, {{"FLIP", 'A'}}},
        {"right press dragged off to another cell", {{Down, R, 'A'}, {Over, R, 'B'}, {Up, R, 'B'}}, {{"SWITCHFLAG", 'A'}}},
        {"an extra button", {{Down, Qt::BackButton, 'A'}, {Up, Qt::BackButton, 'A'}}, {}},
        {"middle held while left clicks", {{Down, M, 'A'}, {Down, L, 'A'}, {Up, L, 'A'}, {Up, M, 'A'}}, {{"SWEEP", 'A'}}},
    };
    for (const GestureCase& test : cases) {
        SCOPED_TRACE(test.Name);
        Sandbox sandbox(Settings(3, 9, 9, 10));
        Window window;
        const int a = window.SafeNumber();
        const int b = a == 0 ? 1 : 0;
        Qt::MouseButtons held;
        for (const Step& step : test.Steps) {
            if (step.Type == Down)
                held |= step.Button;
            else if (step.Type == Up)
                held &= ~Qt::MouseButtons(step.Button);
            window.Mouse(step.Type, step.Cell == 'A' ? a : b, step.Button, step.Type == Over ? step.Button | held : held);
        }
        std::vector<Move> expected;
        for (const auto& [tag, cell] : test.Moves)
            expected.emplace_back(tag, cell == 'A' ? a : b);
        EXPECT_EQ(Moves(Sandbox::Log()), expected);
        EXPECT_EQ(window.Face(), Smile);
    }
}

// Qt hands a gesture to the widget where its press began, so one begun on the status row never
// reaches the board, wherever it ends. Real input through the window, as the platform delivers it.
TEST(MainWindowGestures, AGestureBegunOnTheStatusRowMakesNoMoveWhereverItEnds)
{
    Sandbox sandbox(Settings(0));
    Window window;
    const int a = window.SafeNumber();
    QWindow& handle = *window.Get().windowHandle();
    const auto inWindow = [&](const QWidget& widget, QPoint point) { return widget.mapTo(&window.Get(), point); };
    const QWidget& face = *window.Get().findChild<QPushButton*>(QStringLiteral("reset"));
    const QWidget& row = *face.parentWidget();
    const QPoint starts[] = { inWindow(row, QPoint(4, row.height() / 2)), inWindow(face, face.rect().center()) };
    const QPoint cell = inWindow(window.Board(), window.Centre(a));

    for (const QPoint start : starts)
        for (const Qt::MouseButton button : { L, R, M }) {
            QTest::mousePress(&handle, button, Qt::NoModifier, start);
            QTest::mouseMove(&handle, cell);
            QTest::mouseRelease(&handle, button, Qt::NoModifier, cell);
        }
    EXPECT_TRUE(Moves(Sandbox::Log()).empty());
    EXPECT_EQ(window.Face(), Smile);

    // The same input begun on the cell is a move: the events above did reach the window.
    QTest::mouseClick(&handle, L, Qt::NoModifier, cell);
    EXPECT_EQ(Moves(Sandbox::Log()), (std::vector<Move> { { "FLIP", a } }));
}

TEST(MainWindowGestures, ABoardRightClickedAfterSeveralNewGamesMarksOnce)
{
    Sandbox sandbox(Settings(0, 10, 10, 25, false));
    Window window;
    for (int game = 0; game < 3; ++game)
        window.Choose(QStringLiteral("&New Game"));
    window.Click(0, R);
    EXPECT_EQ(window.Cell(0).IsFlagged(), std::optional<bool>(true));
}

// --- Faces ----------------------------------------------------------------------------------

TEST(MainWindowFaces, APressThatQualifiesShowsTenseUntilItsRelease)
{
    Sandbox sandbox(Settings(0));
    Window window;
    const int number = window.SafeNumber();
    struct {
        const char* Name;
        Qt::MouseButton Button;
        bool OnUncovered;
        QString Pressed;
    } const cases[] = {
        {"left on a covered cell", L, false, Tense},
        {"right on a covered cell", R, false, Smile},
        {"middle on a covered cell", M, false, Tense},
        {"extra on a covered cell", Qt::BackButton, false, Smile},
        {"left on an uncovered cell", L, true, Smile},
        {"middle on an uncovered cell", M, true, Tense},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        const int cell = test.OnUncovered ? number : window.Find([](const Block& c) { return !c.IsFlipped() && c.Value > 0; });
        if (test.OnUncovered && !window.Cell(cell).IsFlipped())
            window.Click(cell, L);
        window.Mouse(Down, cell, test.Button, test.Button);
        EXPECT_EQ(window.Face(), test.Pressed);
        window.Mouse(Up, cell, test.Button, Qt::NoButton);
        EXPECT_EQ(window.Face(), Smile);
        // A flag set here goes again (through the question mark) before the next case.
        if (window.Cell(cell).IsFlagged() == std::optional<bool>(true)) {
            window.Click(cell, R);
            window.Click(cell, R);
        }
    }
}

TEST(MainWindowFaces, AWinShowsCoolAndEndsAllMoves)
{
    Sandbox sandbox(Settings(3, 5, 5, 3));
    Window window;
    for (int index = 0; index < window.CellCount(); ++index)
        if (window.Cell(index).Value >= 0 && !window.Cell(index).IsFlipped())
            window.Click(index, L);
    EXPECT_EQ(window.Face(), Cool);
    const QByteArray finished = Sandbox::Log();
    const int mine = window.Mine();
    window.Mouse(Down, mine, L, L);
    EXPECT_EQ(window.Face(), Cool);
    window.Mouse(Up, mine, L, Qt::NoButton);
    // The win flagged every mine; a right click would turn this flag into a question mark.
    window.Click(mine, R);
    EXPECT_EQ(window.Face(), Cool);
    EXPECT_EQ(window.Cell(mine).IsFlagged(), std::optional<bool>(true));
    EXPECT_EQ(Sandbox::Log(), finished);
}

TEST(MainWindowFaces, ALossShowsDizzyAndEndsAllMoves)
{
    Sandbox sandbox(Settings(0));
    Window window;
    const int covered = window.SafeNumber();
    window.Mouse(Down, window.Mine(), L, L);
    EXPECT_EQ(window.Face(), Tense);
    window.Mouse(Up, window.Mine(), L, Qt::NoButton);
    EXPECT_EQ(window.Face(), Dizzy);
    const QByteArray finished = Sandbox::Log();
    window.Mouse(Down, covered, L, L);
    EXPECT_EQ(window.Face(), Dizzy);
    window.Mouse(Up, covered, L, Qt::NoButton);
    window.Click(covered, R);
    EXPECT_EQ(window.Face(), Dizzy);
    EXPECT_FALSE(window.Cell(covered).IsFlipped());
    EXPECT_EQ(window.Cell(covered).IsFlagged(), std::optional<bool>(false));
    EXPECT_EQ(Sandbox::Log(), finished);
}

// --- Layout ---------------------------------------------------------------------------------

TEST(MainWindowLayout, TheBoardHasOneSlotPerCellAndTheWindowFitsIt)
{
    struct {
        QByteArray Settings;
        int Width;
        int Height;
    } const cases[] = {
        {Settings(0), 9, 9},
        {Settings(1), 16, 16},
        {Settings(2), 30, 16},
        {Settings(3, 3, 3, 1), 3, 3},
        {Settings(3, 1, 4, 1), 2, 4},
        {Settings(7, 14, 5, 1), 14, 5},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Settings.toStdString());
        Sandbox sandbox(test.Settings);
        Window window;
        BoardView& board = window.Board();
        EXPECT_EQ(board.contentsRect().size(), QSize(28 * test.Width, 28 * test.Height));
        // The last cell of each row is the row's own; nothing wraps.
        EXPECT_EQ(board.BlockAt(Window::Centre(test.Width - 1, test.Width))->Index, test.Width - 1);
        EXPECT_EQ(board.BlockAt(Window::Centre(test.Width, test.Width))->Index, test.Width);

        QWidget& row = *window.Get().findChild<QPushButton*>(QStringLiteral("reset"))->parentWidget();
        const QRect boardArea(board.mapTo(&window.Get(), board.contentsRect().topLeft()), board.contentsRect().size());
        const QRect rowContent = row.rect().marginsRemoved(row.layout()->contentsMargins());
        const QRect rowArea(row.mapTo(&window.Get(), rowContent.topLeft()), rowContent.size());
        EXPECT_LE(std::abs(boardArea.center().x() - rowArea.center().x()), 1);
        EXPECT_EQ(window.Get().width(), std::max(boardArea.width(), rowArea.width()) + 16);
        EXPECT_EQ(boardArea.top() - rowArea.bottom() - 1, 8);
        EXPECT_EQ(window.Get().height() - boardArea.bottom() - 1, 8);
        EXPECT_EQ(window.Get().minimumSize(), window.Get().maximumSize());
        // Centred on the screen, up to the frame that the window gets only once it shows.
        const QPoint offCentre = window.Get().geometry().center() - window.Get().screen()->availableGeometry().center();
        EXPECT_LE(offCentre.manhattanLength(), 8);
    }
}

TEST(MainWindowLayout, TheStatusRowShowsClockFaceAndMineCounter)
{
    Sandbox sandbox(Settings(1));
    Window window;
    QPushButton& face = *window.Get().findChild<QPushButton*>(QStringLiteral("reset"));
    EXPECT_EQ(face.text(), Smile);
    EXPECT_EQ(face.font().pixelSize(), 30);
    EXPECT_EQ(face.focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(window.Board().focusPolicy(), Qt::NoFocus);

    QLayout& row = *face.parentWidget()->layout();
    std::vector<QLabel*> labels;
    for (const int item : {0, 1, 3, 4})
        labels.push_back(qobject_cast<QLabel*>(row.itemAt(item)->widget()));
    EXPECT_EQ(row.itemAt(2)->widget(), &face);
    const QStringList expected = {QStringLiteral(u"🕓"), QStringLiteral("0"), QStringLiteral("40"), QStringLiteral(u"💣")};
    for (std::size_t index = 0; index < labels.size(); ++index) {
        ASSERT_NE(labels[index], nullptr);
        EXPECT_EQ(labels[index]->text(), expected[int(index)]);
        EXPECT_EQ(labels[index]->font().pixelSize(), 24);
    }
    for (QLabel* number : {labels[1], labels[2]}) {
        EXPECT_EQ(number->width(), 60);
        EXPECT_TRUE(number->alignment().testFlag(Qt::AlignHCenter));
    }

    // More flags than mines: the counter goes below zero.
    for (int index = 0; index < 41; ++index)
        window.Click(index, R);
    EXPECT_EQ(labels[2]->text(), QStringLiteral("-1"));
}

TEST(MainWindowLayout, TheFaceButtonTakesItsGlyphsWidthSoTheEasyBoardSetsTheWindowsWidth)
{
    Sandbox sandbox(Settings(0));
    Window window;
    QPushButton& face = *window.Get().findChild<QPushButton*>(QStringLiteral("reset"));
    QStyle& style = *face.style();
    const int padding = style.pixelMetric(QStyle::PM_ButtonMargin, nullptr, &face)
                        + 2 * style.pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &face);
    EXPECT_EQ(face.width(), face.fontMetrics().horizontalAdvance(Smile) + padding);

    // The status row is narrower than the 9 x 9 board, so the board alone sets the width.
    const QWidget& row = *face.parentWidget();
    EXPECT_LE(row.width(), window.Board().width());
    EXPECT_EQ(window.Get().width(), 9 * 28 + 16);
}

/// Whether the widget shows a strongly coloured pixel: a colour emoji has them, a black-and-white
/// glyph on a grey button has none.
bool HasColour(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).hsvSaturation() > 128)
                return true;
    return false;
}

TEST(MainWindowLayout, FacesAndStatusEmojiAreDrawnInColour)
{
    Sandbox sandbox(Settings(0, 10, 10, 25, false));
    Window window;
    QPushButton& face = *window.Get().findChild<QPushButton*>(QStringLiteral("reset"));
    QLayout& row = *face.parentWidget()->layout();
    // The bomb's spark is the label's one strong colour (the clock face is pale).
    EXPECT_TRUE(HasColour(*row.itemAt(4)->widget()));
    for (const QString& glyph : {Smile, Tense, Cool, Dizzy}) {
        face.setText(glyph);
        EXPECT_TRUE(HasColour(face)) << glyph.toStdString();
    }
}

TEST(MainWindowLayout, TheMenuHoldsTheCommandsInOrder)
{
    Sandbox sandbox(Settings(2));
    Window window;
    QStringList items;
    for (QAction* menu : window.Get().menuBar()->actions()) {
        items << menu->text();
        for (QAction* item : menu->menu()->actions())
            items << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    EXPECT_EQ(items, QStringList({"&Game", "&New Game", "-", "&Exit", "&Option", "&Difficulty (Hard) ...", "&Log", "-", "&About ..."}));
    EXPECT_FALSE(window.Action(QStringLiteral("log")).isCheckable());
}

TEST(MainWindowLayout, ANewGameOfAnotherSizeResizesTheWindow)
{
    Sandbox sandbox(Settings(0));
    Window window;
    const QSize easy = window.Get().size();
    window.Action(QStringLiteral("difficulty")).trigger();
    auto* dialog = window.Get().findChild<DifficultyWindow*>();
    ASSERT_NE(dialog, nullptr);
    for (QRadioButton* choice : dialog->findChildren<QRadioButton*>())
        if (choice->text() == QStringLiteral("Hard"))
            choice->click();
    dialog->close();
    window.Choose(QStringLiteral("&New Game"));
    EXPECT_TRUE(WaitFor([&] { return window.Get().width() == 30 * 28 + 16; }));
    EXPECT_GT(window.Get().height(), easy.height());
}

// --- A board larger than the screen ---------------------------------------------------------

BoardScroller& BoardRoom(Window& window)
{
    return *window.Get().findChild<BoardScroller*>();
}

QScreen& ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return *screen;
    ADD_FAILURE() << "no screen " << name.toStdString();
    return *QGuiApplication::primaryScreen();
}

void ScrollToTheEnd(Window& window)
{
    for (QScrollBar* bar : {BoardRoom(window).horizontalScrollBar(), BoardRoom(window).verticalScrollBar()})
        bar->setValue(bar->maximum());
}

/// Whether the window, frame included, lies within its screen's available area and in its middle.
void ExpectWithinAndCentredOn(QWidget& window, const QScreen& screen)
{
    const QRect available = screen.availableGeometry();
    const QRect outer = window.frameGeometry();
    EXPECT_TRUE(available.contains(outer)) << outer.x() << "," << outer.y() << " " << outer.width() << "x" << outer.height();
    EXPECT_LE((outer.center() - available.center()).manhattanLength(), 2);
}

TEST(MainWindowScrolling, ABoardLargerThanTheScreenScrollsInAWindowWithinIt)
{
    Sandbox sandbox(Settings(3, 100, 100, 10, false));
    Window window;
    QWidget& main = window.Get();
    ExpectWithinAndCentredOn(main, *main.screen());
    EXPECT_EQ(main.frameGeometry().height(), main.screen()->availableGeometry().height());
    EXPECT_EQ(main.minimumSize(), main.maximumSize());

    QPushButton& face = *main.findChild<QPushButton*>(QStringLiteral("reset"));
    const QPoint faceAt = face.mapTo(&main, QPoint());
    ScrollToTheEnd(window);
    // The status row stays put, and the last cell's button lies whole in view, against the corner.
    EXPECT_EQ(face.mapTo(&main, QPoint()), faceAt);
    QWidget& viewport = *BoardRoom(window).viewport();
    const QRect last(window.Board().mapTo(&viewport, window.Board().CellRect(9999).topLeft()), QSize(30, 30));
    EXPECT_EQ(last.bottomRight(), viewport.rect().bottomRight());
}

TEST(MainWindowScrolling, GesturesOnAScrolledBoardReachTheCellUnderThePointer)
{
    Sandbox sandbox(Settings(3, 100, 100, 10));
    Window window;
    ScrollToTheEnd(window);
    // Scrolled to its end, the board's last cell lies against the bottom-right corner of the view.
    QWidget& viewport = *BoardRoom(window).viewport();
    const auto at = [&](int up) {
        const QPoint corner = viewport.rect().bottomRight() - QPoint(BoardView::Overhang, BoardView::Overhang);
        return viewport.mapTo(&window.Get(), corner - QPoint(BoardView::CellStep / 2, BoardView::CellStep / 2 + up * BoardView::CellStep));
    };
    QWindow& handle = *window.Get().windowHandle();
    QTest::mouseClick(&handle, Qt::RightButton, {}, at(0));
    // A left press dragged off its cell acts on the cell where it began.
    QTest::mousePress(&handle, Qt::LeftButton, {}, at(1));
    QTest::mouseMove(&handle, at(3));
    QTest::mouseRelease(&handle, Qt::LeftButton, {}, at(3));
    EXPECT_EQ(Moves(Sandbox::Log()), (std::vector<Move>{{"SWITCHFLAG", 9999}, {"FLIP", 9899}}));
}

TEST(MainWindowScrolling, EveryNewGameSizesTheWindowForItsScreenAgain)
{
    Sandbox sandbox(Settings(2, 10, 10, 25, false));
    Window window;
    QWidget& main = window.Get();
    const QSize hard = main.size();
    ASSERT_FALSE(BoardRoom(window).horizontalScrollBar()->isVisible());

    QScreen& small = ScreenNamed(QStringLiteral("Small"));
    main.setScreen(&small);
    window.Choose(QStringLiteral("&New Game"));
    EXPECT_EQ(main.screen(), &small);
    ExpectWithinAndCentredOn(main, small);
    // A shown window takes its new size from the event loop.
    EXPECT_TRUE(WaitFor([&] { return BoardRoom(window).horizontalScrollBar()->isVisible(); }));
    EXPECT_TRUE(BoardRoom(window).verticalScrollBar()->isVisible());

    main.setScreen(&ScreenNamed(QStringLiteral("Main")));
    window.Choose(QStringLiteral("&New Game"));
    EXPECT_TRUE(WaitFor([&] { return !BoardRoom(window).horizontalScrollBar()->isVisible(); }));
    EXPECT_EQ(main.size(), hard);
}

// --- Commands -------------------------------------------------------------------------------

TEST(MainWindowCommands, NewGameAsksOnlyDuringAGameAndOnlyNoKeepsIt)
{
    enum class Answer { NotAsked, Yes, No, Closed };
    const std::pair<const char*, Answer> cases[] = {
        {"before any move", Answer::NotAsked},
        {"answered Yes", Answer::Yes},
        {"answered No", Answer::No},
        {"closed without an answer", Answer::Closed},
    };
    for (const auto& [name, answer] : cases) {
        SCOPED_TRACE(name);
        Sandbox sandbox(Settings(0));
        Window window;
        const int number = window.SafeNumber();
        if (answer != Answer::NotAsked)
            window.Click(number, L);
        // The box stands in the middle of the screen, not over the window.
        window.Get().move(window.Get().pos() + QPoint(200, 100));
        window.Choose(QStringLiteral("&New Game"));
        QMessageBox* box = window.Box();
        ASSERT_EQ(box != nullptr, answer != Answer::NotAsked);
        if (box) {
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Brisko"));
            EXPECT_EQ(box->text(), QStringLiteral("Abandon current game?"));
            EXPECT_EQ(box->icon(), QMessageBox::Question);
            EXPECT_EQ(box->windowModality(), Qt::WindowModal);
            const QPoint offCentre = box->geometry().center() - box->screen()->availableGeometry().center();
            EXPECT_LE(offCentre.manhattanLength(), 8);
            if (answer == Answer::Yes)
                box->button(QMessageBox::Yes)->click();
            else if (answer == Answer::No)
                box->button(QMessageBox::No)->click();
            else
                box->close();
        }
        const bool kept = answer == Answer::No;
        EXPECT_EQ(window.Cell(number).IsFlipped(), kept);
        // A new game ends the old log: deleted while untouched, else closed with its abort line.
        const QStringList logs = Sandbox::Logs();
        if (answer == Answer::Yes || answer == Answer::Closed) {
            ASSERT_EQ(logs.size(), 2);
            EXPECT_TRUE(Sandbox::ReadFile(QStringLiteral("save/") + logs.first()).endsWith("ABORT\tCreate new game."));
        } else {
            EXPECT_EQ(logs.size(), 1);
        }
    }
}

TEST(MainWindowCommands, TheFaceButtonStartsANewGameLikeTheMenu)
{
    Sandbox sandbox(Settings(0, 10, 10, 25, false));
    Window window;
    window.Click(0, R);
    window.Get().findChild<QPushButton*>(QStringLiteral("reset"))->click();
    EXPECT_EQ(window.Cell(0).IsFlagged(), std::optional<bool>(false));
}

/// The log switch's mark is a drawn glyph: the check mark has ink, the ideographic space has none.
bool MarkHasInk(QAction& log)
{
    const QImage mark = log.icon().pixmap(16).toImage();
    for (int y = 0; y < mark.height(); ++y)
        for (int x = 0; x < mark.width(); ++x)
            if (qAlpha(mark.pixel(x, y)) != 0)
                return true;
    return false;
}

TEST(MainWindowCommands, TheLogSwitchActsFromTheNextGameAndIsSaved)
{
    for (const bool start : {true, false}) {
        SCOPED_TRACE(start ? "logging on at start" : "logging off at start");
        Sandbox sandbox(Settings(0, 10, 10, 25, start));
        Window window;
        QAction& log = window.Action(QStringLiteral("log"));
        EXPECT_EQ(log.data().toBool(), start);
        EXPECT_EQ(MarkHasInk(log), start);

        log.trigger();
        EXPECT_EQ(log.data().toBool(), !start);
        EXPECT_EQ(MarkHasInk(log), !start);
        // The running game keeps its log, or its lack of one.
        window.Click(window.SafeNumber(), R);
        EXPECT_EQ(Sandbox::Logs().size(), start ? 1 : 0);
        window.Get().findChild<QPushButton*>(QStringLiteral("reset"))->click();
        EXPECT_EQ(Sandbox::Logs().size(), 1);
        window.Get().close();
        EXPECT_EQ(Sandbox::ReadFile(QStringLiteral("Brisko.bcfg")), Settings(0, 10, 10, 25, !start));
    }
}

TEST(MainWindowCommands, ClosingSavesTheSettingsAndEndsTheGameOnce)
{
    for (const std::string way : {"Exit", "close box", "destruction"}) {
        SCOPED_TRACE(way);
        Sandbox sandbox;
        auto window = std::make_unique<Window>();
        window->Click(window->SafeNumber(), R);
        if (way == "Exit")
            window->Choose(QStringLiteral("&Exit"));
        else if (way == "close box")
            window->Get().close();
        if (way != "destruction") {
            EXPECT_FALSE(window->Get().isVisible());
            // A second close and the window's end change nothing more.
            QFile::remove(QStringLiteral("Brisko.bcfg"));
            window->Get().close();
            window.reset();
            EXPECT_FALSE(QFile::exists(QStringLiteral("Brisko.bcfg")));
        } else {
            window.reset();
            EXPECT_EQ(Sandbox::ReadFile(QStringLiteral("Brisko.bcfg")), Settings(0));
        }
        const QByteArray log = Sandbox::Log();
        EXPECT_TRUE(log.endsWith("ABORT\tWindow closed."));
        EXPECT_EQ(log.count("ABORT"), 1);
    }
}

TEST(MainWindowCommands, TheDefaultSettingsAreWrittenWhenTheFileWasMissing)
{
    Sandbox sandbox;
    Window window;
    window.Get().close();
    EXPECT_EQ(Sandbox::ReadFile(QStringLiteral("Brisko.bcfg")),
              QByteArray(R"({"Difficulty":0,"Width":10,"Height":10,"Count":25,"LogEnabled":true})"));
}

// --- Errors the player is told about --------------------------------------------------------

TEST(MainWindowErrors, ALogThatCannotBeCreatedIsReportedAndTheGamePlaysWithoutIt)
{
    Sandbox sandbox(Settings(0));
    // A file where the log directory should be.
    Sandbox::WriteFile(QStringLiteral("save"), "in the way");
    Window window;
    ASSERT_TRUE(WaitFor([&] { return window.Box() != nullptr; }));
    QMessageBox& box = *window.Box();
    EXPECT_EQ(box.icon(), QMessageBox::Warning);
    EXPECT_TRUE(box.text().contains(QStringLiteral("save"))) << box.text().toStdString();
    box.close();

    EXPECT_EQ(window.Board().contentsRect().size(), QSize(9 * 28, 9 * 28));
    window.Click(window.SafeNumber(), L);
    EXPECT_TRUE(window.Cell(window.SafeNumber()).IsFlipped());
    EXPECT_EQ(window.Face(), Smile);
    EXPECT_EQ(Sandbox::ReadFile(QStringLiteral("save")), QByteArray("in the way"));
}

// A save directory that could not be made opened the same warning before every new game.
TEST(MainWindowErrors, ALastingLogFaultIsToldOnceAndAgainOnlyAfterALogWasWritten)
{
    Sandbox sandbox(Settings(0));
    const auto blockLogs = [] { Sandbox::WriteFile(QStringLiteral("save"), "in the way"); };
    blockLogs();
    Window window;
    const auto told = [&window] {
        QCoreApplication::processEvents();
        QMessageBox* box = window.Box();
        if (box)
            box->close();
        return box != nullptr;
    };
    EXPECT_TRUE(told());
    window.Get().CreateNewGame();
    EXPECT_FALSE(told());

    QFile::remove(QStringLiteral("save"));
    window.Get().CreateNewGame();
    EXPECT_FALSE(told());
    EXPECT_EQ(Sandbox::Logs().size(), 1);
    QDir(QStringLiteral("save")).removeRecursively();
    blockLogs();
    window.Get().CreateNewGame();
    EXPECT_TRUE(told());
}

TEST(MainWindowErrors, ALogThatFailsInAMoveIsReportedOnceAndTheGameGoesOn)
{
    Sandbox sandbox(Settings(0));
    Window window;
    const int first = window.SafeNumber();
    const int second = window.Find([first](const Block& cell) { return cell.Value >= 0 && cell.Index != first; });
    {
        const FileSizeLimit limit(Sandbox::Log().size());
        window.Click(first, R);
        ASSERT_TRUE(WaitFor([&] { return window.Box() != nullptr; }));
        EXPECT_TRUE(window.Box()->text().contains(QStringLiteral("save/Brisko_"))) << window.Box()->text().toStdString();
        window.Box()->close();
        window.Click(second, R);
        QCoreApplication::processEvents();
        EXPECT_EQ(window.Box(), nullptr);
    }
    EXPECT_EQ(window.Cell(first).IsFlagged(), std::optional<bool>(true));
    EXPECT_EQ(window.Cell(second).IsFlagged(), std::optional<bool>(true));
    EXPECT_EQ(window.Face(), Smile);
}

TEST(MainWindowErrors, ABoardTooLargeForTheMachineOrTheGameIsReportedAndTheDefaultBoardIsPlayed)
{
    struct {
        std::uint32_t Width;
        std::uint32_t Height;
        const char* Size;
        const char* Reason;
    } const cases[] = {
        {100000, 100000, "100000 × 100000", "more than half of this machine's"},
        {5000, 5000, "5000 × 5000", "cells a game can hold"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Size);
        const QByteArray settings = Settings(3, test.Width, test.Height, 10);
        Sandbox sandbox(settings);
        Window window;
        ASSERT_TRUE(WaitFor([&] { return window.Box() != nullptr; }));
        const QString text = window.Box()->text();
        EXPECT_TRUE(text.contains(QString::fromUtf8(test.Size))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf8(test.Reason))) << text.toStdString();
        window.Box()->close();
        EXPECT_EQ(window.Board().contentsRect().size(), QSize(9 * 28, 9 * 28));
        EXPECT_EQ(Moves(Sandbox::Log()).size(), 0u);
        window.Get().close();
        // The hand-edited settings stay as they were.
        EXPECT_EQ(Sandbox::ReadFile(QStringLiteral("Brisko.bcfg")), settings);
    }
}

// Boards far wider or taller than any window are played: the board scrolls.
TEST(MainWindowErrors, ALongNarrowBoardIsPlayed)
{
    Sandbox sandbox(Settings(3, 2000, 3, 10, false));
    Window window;
    EXPECT_EQ(window.Board().contentsRect().size(), QSize(2000 * 28, 3 * 28));
    EXPECT_EQ(window.Box(), nullptr);
}

/// Caps the address space of this process at its present size and some room, so that a board
/// that needs more fails to allocate.
class AddressSpaceLimit {
public:
    explicit AddressSpaceLimit(rlim_t room)
    {
        getrlimit(RLIMIT_AS, &_previous);
        QFile statm(QStringLiteral("/proc/self/statm"));
        EXPECT_TRUE(statm.open(QIODevice::ReadOnly));
        const rlim_t pages = statm.readAll().split(' ').first().toULongLong();
        rlimit limit = _previous;
        limit.rlim_cur = pages * rlim_t(getpagesize()) + room;
        setrlimit(RLIMIT_AS, &limit);
    }
    ~AddressSpaceLimit() { setrlimit(RLIMIT_AS, &_previous); }

private:
    rlimit _previous{};
};

TEST(MainWindowErrors, ABoardTooLargeForTheMemoryIsReportedAndTheDefaultBoardIsPlayed)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any limit leaves";
#endif
    Sandbox sandbox(Settings(3, 1100, 1100, 10, false));
    std::unique_ptr<Window> window;
    {
        const AddressSpaceLimit limit(rlim_t(96) << 20);
        window = std::make_unique<Window>();
    }
    ASSERT_TRUE(WaitFor([&] { return window->Box() != nullptr; }));
    EXPECT_TRUE(window->Box()->text().contains(QStringLiteral("not enough memory"))) << window->Box()->text().toStdString();
    EXPECT_EQ(window->Board().contentsRect().size(), QSize(9 * 28, 9 * 28));
}

// --- The two dialogs ------------------------------------------------------------------------

void CloseDifficultyDialog(Window& window, const QString& choice)
{
    auto* dialog = window.Get().findChild<DifficultyWindow*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    for (QRadioButton* button : dialog->findChildren<QRadioButton*>())
        if (button->text() == choice)
            button->click();
    dialog->close();
}

TEST(MainWindowDialogs, TheDifficultyHeaderIsRewrittenAfterTheDialogAndTheNextGameFollows)
{
    struct {
        int Stored;
        const char* Choice;
        const char* Header;
        QSize Board;
    } const cases[] = {
        {0, "", "&Difficulty (Easy) ...", {9, 9}},
        {1, "", "&Difficulty (Normal) ...", {16, 16}},
        {2, "", "&Difficulty (Hard) ...", {30, 16}},
        {3, "", "&Difficulty (Custom) ...", {12, 5}},
        {7, "", "&Difficulty (7) ...", {12, 5}},
        {0, "Custom", "&Difficulty (Custom) ...", {12, 5}},
        {7, "Normal", "&Difficulty (Normal) ...", {16, 16}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Header);
        Sandbox sandbox(Settings(test.Stored, 12, 5, 4));
        Window window;
        QAction& header = window.Action(QStringLiteral("difficulty"));
        header.trigger();
        header.setText(QStringLiteral("not yet rewritten"));
        CloseDifficultyDialog(window, QString::fromLatin1(test.Choice));
        EXPECT_TRUE(WaitFor([&] { return header.text() == QString::fromLatin1(test.Header); }))
            << header.text().toStdString();
        window.Choose(QStringLiteral("&New Game"));
        EXPECT_TRUE(WaitFor([&] { return window.Board().contentsRect().size() == test.Board * 28; }));
    }
}

// A quit right after the dialog closes must neither hang nor touch the destroyed window, whether
// the header update is still queued or already waiting for the window's thread.
TEST(MainWindowDialogs, AWindowGoneBeforeTheHeaderUpdateLeavesNoWorkerBehind)
{
    for (const int pause : {0, 50}) {
        SCOPED_TRACE(pause);
        Sandbox sandbox;
        auto window = std::make_unique<Window>();
        window->Action(QStringLiteral("difficulty")).trigger();
        CloseDifficultyDialog(*window, QStringLiteral("Hard"));
        QThread::msleep(pause);
        window.reset();
        EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(10000));
    }
}

// Owned by the main window, each dialog stays over it, blocks it, has no taskbar entry of its own
// and opens centred on it rather than on the screen.
TEST(MainWindowDialogs, BothDialogsAreOwnedByTheMainWindowAndCentredOnIt)
{
    Sandbox sandbox;
    Window window;
    window.Get().move(window.Get().pos() + QPoint(200, 100));
    QCoreApplication::processEvents();
    for (const char* item : { "&Difficulty (Easy) ...", "&About ..." }) {
        SCOPED_TRACE(item);
        window.Choose(QString::fromLatin1(item));
        QPointer<QDialog> dialog = window.Get().findChild<QDialog*>();
        ASSERT_FALSE(dialog.isNull());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));

        EXPECT_EQ(dialog->parentWidget(), &window.Get());
        EXPECT_EQ(dialog->windowHandle()->transientParent(), window.Get().windowHandle());
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        const QPoint offCentre = dialog->frameGeometry().center() - window.Get().frameGeometry().center();
        EXPECT_LE(offCentre.manhattanLength(), 2) << offCentre.x() << "," << offCentre.y();

        dialog->close();
        EXPECT_TRUE(WaitFor([&] { return dialog.isNull(); }));
    }
}

TEST(MainWindowDialogs, AboutOpensAFreshWindowModalAboutWindowEachTime)
{
    Sandbox sandbox;
    Window window;
    for (int use = 0; use < 2; ++use) {
        window.Choose(QStringLiteral("&About ..."));
        QPointer<AboutWindow> about = window.Get().findChild<AboutWindow*>();
        ASSERT_FALSE(about.isNull());
        EXPECT_TRUE(about->isVisible());
        EXPECT_EQ(about->windowModality(), Qt::WindowModal);
        about->close();
        EXPECT_TRUE(WaitFor([&] { return about.isNull(); }));
    }
}

}
