#pragma once

#include "Block.h"
#include "BoardView.h"
#include "MainWindow.h"
#include "PointerSteps.h"

#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// The main window tests' shared parts: a sandbox directory, settings texts, the moves of a game
/// log, and the shown window with its cells.
namespace Brisko::UIs::Testing {

inline const QString Smile = QStringLiteral(u"🙂");
inline const QString Tense = QStringLiteral(u"😬");
inline const QString Cool = QStringLiteral(u"😎");
inline const QString Dizzy = QStringLiteral(u"😵");

/// Short names for the mouse events of gestures; the buttons' come with the pointer steps.
constexpr auto Down = QEvent::MouseButtonPress;
constexpr auto Up = QEvent::MouseButtonRelease;
constexpr auto Over = QEvent::MouseMove;

/// Runs the event loop until the condition holds or a generous deadline passes.
inline bool WaitFor(const std::function<bool()>& condition)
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

inline QByteArray Settings(int difficulty, int width = 10, int height = 10, int count = 25, bool log = true)
{
    return QStringLiteral(R"({"Difficulty":%1,"Width":%2,"Height":%3,"Count":%4,"LogEnabled":%5})")
        .arg(difficulty).arg(width).arg(height).arg(count).arg(log ? u"true" : u"false")
        .toUtf8();
}

using LoggedMove = std::pair<std::string, int>;

/// The player's moves in a game log, as (tag, cell index).
inline std::vector<LoggedMove> Moves(const QByteArray& log)
{
    static const QRegularExpression line(QStringLiteral(R"(^\[[^\]]*\] (FLIP|SWITCHFLAG|SWEEP)\t(\d+) )"));
    std::vector<LoggedMove> moves;
    for (const QByteArray& text : log.split('\n')) {
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(text));
        if (match.hasMatch())
            moves.emplace_back(match.captured(1).toStdString(), match.captured(2).toInt());
    }
    return moves;
}

constexpr std::uint64_t GiB = 1ull << 30;

/// The machine the windows judge boards by, whatever machine runs the tests: a player's small one.
constexpr Platform::MemoryLimits PlayerMachine{8 * GiB};

/// The main window, shown, with a way to reach its parts and to click its cells.
class Window {
public:
    explicit Window(const Platform::MemoryLimits& memory = PlayerMachine)
        : _window(std::make_unique<MainWindow>(memory))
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
    void Mouse(QEvent::Type type, QPoint point, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, point, Board().mapToGlobal(point), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&Board(), &event);
    }
    void Mouse(QEvent::Type type, int index, Qt::MouseButton button, Qt::MouseButtons held)
    {
        Mouse(type, Centre(index), button, held);
    }
    void Click(int index, Qt::MouseButton button)
    {
        Mouse(QEvent::MouseButtonPress, index, button, button);
        Mouse(QEvent::MouseButtonRelease, index, button, Qt::NoButton);
    }

private:
    std::unique_ptr<MainWindow> _window;
};

}
