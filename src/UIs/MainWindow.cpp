/*
 * The window builds its menu, status row and board, applies the loaded settings, starts a game and
 * centres itself. Every new game goes through TryCreateMap, which checks the board against the
 * memory limits before building it and falls back to FallbackBoard when it is refused. Pointer
 * signals from the board feed GestureState, whose release results Play turns into moves, after
 * which the face button shows the game's state. Settings are saved and the game disposed once, by
 * Window_Closed, whether the window is closed or destroyed.
 */
#include "MainWindow.h"

#include "AboutWindow.h"
#include "BoardScroller.h"
#include "BoardSizes.h"
#include "BoardView.h"
#include "DifficultyWindow.h"
#include "EmojiFont.h"
#include "FaceButton.h"
#include "GestureState.h"
#include "GlyphIcon.h"
#include "Logger.h"
#include "PlayerNotice.h"
#include "PointerArgs.h"
#include "ScreenFit.h"
#include "StatusLabels.h"
#include "UiThreadGate.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QThreadPool>

#include <new>

namespace Brisko::UIs {

namespace {

const QString SettingsFile = QStringLiteral("Brisko.bcfg");

const QString SmileFace = QStringLiteral(u"🙂");
const QString TenseFace = QStringLiteral(u"😬");
const QString WinFace = QStringLiteral(u"😎");
const QString LostFace = QStringLiteral(u"😵");

// Room, in pixels, around the status row and the board.
constexpr int Border = 8;
constexpr int FacePixelSize = 30;

QString DifficultyHeader(DifficultyMode mode)
{
    // The "&" makes D the menu item's access key.
    return QStringLiteral("&Difficulty (%1) ...").arg(ToString(mode));
}

}

// Members are initialised in declaration order, so _settingsFile exists before _config is loaded
// from it.
MainWindow::MainWindow(const Platform::MemoryLimits& memory)
    : _settingsFile(SettingsFile)
    , _config(_settingsFile.Load())
    , _memory(memory)
    , _headerGate(std::make_shared<UiThreadGate>(*this))
{
    // The order matters: ApplyConfig needs the menu actions, the first game needs the board view
    // and the screen fit, and centring needs the final size.
    InitializeComponent();
    ApplyConfig();
    CreateNewGame();
    CenterOnScreen();
}

MainWindow::~MainWindow()
{
    _headerGate->Close();
    // Does nothing when closeEvent has already saved and disposed.
    Window_Closed();
}

void MainWindow::InitializeComponent()
{
    setWindowTitle(QStringLiteral("Brisko"));
    BuildMenu();

    auto* content = new QWidget(this);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // The board's outer buttons reach into the border around the board by their overhang.
    constexpr int BesideBoard = Border - BoardView::Overhang;
    // Columns 0 and 2 and rows 2 and 4 lie beside the board and give way to its overhang; row 0 is
    // the full border above the status row.
    grid->setColumnMinimumWidth(0, BesideBoard);
    grid->setColumnMinimumWidth(2, BesideBoard);
    grid->setRowMinimumHeight(0, Border);
    grid->setRowMinimumHeight(2, BesideBoard);
    grid->setRowMinimumHeight(4, BesideBoard);
    grid->addWidget(BuildStatusRow(), 1, 1, Qt::AlignHCenter);
    blocks = new BoardView(content);
    blocks->setObjectName(QStringLiteral("blocks"));
    // The board's room in the window, where a board too large for the screen scrolls.
    auto* boardRoom = new BoardScroller(*blocks, content);
    grid->addWidget(boardRoom, 3, 1, Qt::AlignHCenter);
    _screenFit = new ScreenFit(*this, *boardRoom);
    setCentralWidget(content);

    // Sized to the content, again at every new board; the player cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::CenterOnScreen()
{
    // Activating the fixed-size layout first gives the window its final size, which the centring
    // needs.
    layout()->activate();
    MoveToScreenCentre(*this);
}

void MainWindow::BuildMenu()
{
    QMenu* game = menuBar()->addMenu(QStringLiteral("&Game"));
    connect(game->addAction(QStringLiteral("&New Game")), &QAction::triggered, this, &MainWindow::Reset_Click);
    game->addSeparator();
    connect(game->addAction(QStringLiteral("&Exit")), &QAction::triggered, this, &MainWindow::Exit_Click);

    QMenu* option = menuBar()->addMenu(QStringLiteral("&Option"));
    // The Easy text is only a start; ApplyConfig sets the text from the settings.
    difficulty = option->addAction(DifficultyHeader(DifficultyMode::Easy));
    difficulty->setObjectName(QStringLiteral("difficulty"));
    connect(difficulty, &QAction::triggered, this, &MainWindow::Difficulty_Click);
    // Not checkable: the item keeps its state as its data and shows it only through its icon.
    log = option->addAction(QStringLiteral("&Log"));
    log->setObjectName(QStringLiteral("log"));
    // True only as a default until ApplyConfig sets the setting's value.
    log->setData(true);
    connect(log, &QAction::triggered, this, &MainWindow::Log_Click);
    option->addSeparator();
    connect(option->addAction(QStringLiteral("&About ...")), &QAction::triggered, this, &MainWindow::About_Click);
}

QWidget* MainWindow::BuildStatusRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    // The full border beside the row, where the board's column leaves room for the buttons' overhang.
    layout->setContentsMargins(BoardView::Overhang, 0, BoardView::Overhang, 0);
    layout->setSpacing(0);

    layout->addWidget(EmojiLabel(QStringLiteral(u"🕓"), *row));
    QLabel* elapsed = NumberLabel(*row);
    layout->addWidget(elapsed);
    reset = new FaceButton(SmileFace, row);
    reset->setObjectName(QStringLiteral("reset"));
    QFont faceFont = WithColourEmoji(reset->font());
    faceFont.setPixelSize(FacePixelSize);
    reset->setFont(faceFont);
    reset->setFocusPolicy(Qt::NoFocus);
    connect(reset, &QPushButton::clicked, this, &MainWindow::Reset_Click);
    layout->addWidget(reset);
    QLabel* mines = NumberLabel(*row);
    layout->addWidget(mines);
    layout->addWidget(EmojiLabel(QStringLiteral(u"💣"), *row));

    // The labels show the current values at once and then follow each change signal.
    BindStatusRow(*elapsed, *mines);
    return row;
}

void MainWindow::BindStatusRow(QLabel& elapsed, QLabel& mines)
{
    elapsed.setNum(_game.ElapsedSeconds());
    connect(&_game, &MineSweeper::ElapsedSecondsChanged, &elapsed, qOverload<int>(&QLabel::setNum));
    mines.setNum(_game.CurrentMineCount());
    connect(&_game, &MineSweeper::CurrentMineCountChanged, &mines, qOverload<int>(&QLabel::setNum));
}

void MainWindow::ApplyConfig()
{
    difficulty->setText(DifficultyHeader(_config.Difficulty));
    log->setData(_config.LogEnabled);
    UpdateLogCheckedMark();
}

void MainWindow::UpdateLogCheckedMark()
{
    // GlyphIcon fixes the text colour when it is called, so changeEvent calls this again after a
    // palette change.
    log->setIcon(GlyphIcon(*this, _config.LogEnabled ? QStringLiteral(u"✔") : QStringLiteral(u"　")));
}

void MainWindow::UpdateDifficultyHeader()
{
    difficulty->setText(DifficultyHeader(_config.Difficulty));
}

void MainWindow::CreateNewGame()
{
    // The board's width, height and mine count are taken from the settings.
    const BoardSize board = BoardOf(_config);
    CreateNewGame(board.Width, board.Height, board.Count, _config.LogEnabled);
}

void MainWindow::CreateNewGame(std::uint32_t width, std::uint32_t height, std::uint32_t count, bool log)
{
    // A chord or disarm from the last game must not carry over to the new board.
    _gesture.Reset();
    // When the wanted board is refused the fallback board is tried; either way, the view then
    // shows whatever board the game holds.
    if (!TryCreateMap({width, height, count}, log))
        TryCreateMap(FallbackBoard, log);
    blocks->SetBlocks(_game.Blocks(), _game.Width());
    _screenFit->Fit();
    // Called at every new game; the unique connections keep each handler wired once.
    Button_Initialized(*blocks);
    reset->setText(SmileFace);
}

bool MainWindow::TryCreateMap(BoardSize board, bool log)
{
    // The first check counts no cells held, so it refuses only a board that cannot be had even on
    // its own.
    if (const QString refusal = BoardRefusal(board, 0, _memory); !refusal.isEmpty()) {
        TellPlayer(*this, RefusedBoardText(board, refusal));
        return false;
    }
    try {
        // The previous board's cells live on while the new board is built, where the memory allows.
        if (!BoardRefusal(board, _game.Blocks().size(), _memory).isEmpty())
            LetGoOfPreviousBoard();
        _game.CreateMap(board.Width, board.Height, board.Count, log);
        // Only a game that asked for a log and got one clears the told reasons.
        if (log)
            _logNotice.Succeeded();
    } catch (const LogError& error) {
        _logNotice.Failed(error);
    } catch (const std::bad_alloc&) {
        // Returning false lets CreateNewGame try the fallback board.
        TellPlayer(*this, RefusedBoardText(board, QStringLiteral("not enough memory")));
        return false;
    }
    return true;
}

// A board that fits alone but not beside the previous one follows the small fallback board, so
// that two large boards are never held at once; the previous game ends as at any new game.
void MainWindow::LetGoOfPreviousBoard()
{
    try {
        // This board is never played, so it is made without a log.
        _game.CreateMap(FallbackBoard.Width, FallbackBoard.Height, FallbackBoard.Count, false);
    } catch (const LogError& error) {
        _logNotice.Failed(error);
    }
}

void MainWindow::Play(GestureMove move, Block& cell)
{
    try {
        switch (move) {
        case GestureMove::Flip:
            _game.Flip(cell, 0);
            break;
        case GestureMove::SwitchFlag:
            _game.SwitchFlag(cell);
            break;
        case GestureMove::Sweep:
            _game.Sweep(cell, false, 0);
            break;
        case GestureMove::None:
            break;
        }
    } catch (const LogError& error) {
        _logNotice.Failed(error);
    }
}

void MainWindow::Reset_Click()
{
    // A game that is over or not yet begun is replaced without asking.
    if (_game.State() != MineSweeperState::Playing) {
        CreateNewGame();
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("Brisko"), QStringLiteral("Abandon current game?"),
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Only No keeps the game; Yes and a box closed without an answer both start a new one.
    connect(box, &QMessageBox::finished, this, [this](int result) {
        // _closed keeps an answer that comes after the window has closed from starting a game that
        // has already been disposed.
        if (result != QMessageBox::No && !_closed)
            CreateNewGame();
    });
    box->open();
    // Once shown, the box has its size; it stands in the middle of the screen wherever the window is.
    MoveToScreenCentre(*box);
}

void MainWindow::Exit_Click()
{
    close();
}

void MainWindow::Log_Click()
{
    // The change only reaches the next new game, which reads _config.LogEnabled.
    const bool enabled = !log->data().toBool();
    log->setData(enabled);
    _config.LogEnabled = enabled;
    UpdateLogCheckedMark();
}

void MainWindow::Difficulty_Click()
{
    auto* dialog = new DifficultyWindow(_config, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The continuation holds the gate, not the window, which may be gone by the time it runs.
    connect(dialog, &QDialog::finished, dialog, [gate = _headerGate, this] {
        QThreadPool::globalInstance()->start([gate, window = this] { OnDifficultyDialogClosed(*gate, window); });
    });
    dialog->open();
}

void MainWindow::OnDifficultyDialogClosed(UiThreadGate& gate, MainWindow* window)
{
    // Widgets may only be touched on the GUI thread, so the header is updated through the gate,
    // never directly from the worker.
    gate.Invoke([window] { window->UpdateDifficultyHeader(); });
}

void MainWindow::About_Click()
{
    auto* about = new AboutWindow(this);
    about->setAttribute(Qt::WA_DeleteOnClose);
    about->open();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The base handler runs first; the settings are then saved and the game disposed.
    QMainWindow::closeEvent(event);
    Window_Closed();
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // A palette change can arrive before BuildMenu has created the log action, which is still null
    // then.
    if (event->type() == QEvent::PaletteChange && log)
        UpdateLogCheckedMark();
}

void MainWindow::Window_Closed()
{
    // Both closeEvent and the destructor call this; the flag makes saving and disposing happen
    // only once.
    if (_closed)
        return;
    _closed = true;
    _settingsFile.Save(_config);
    _game.Dispose();
}

void MainWindow::Button_Initialized(BoardView& board)
{
    PointerAdapter& pointer = board.Pointer();
    // Qt::UniqueConnection makes repeated calls add no second connection.
    connect(&pointer, &PointerAdapter::PointerPressed, this, &MainWindow::Block_PointerPressed, Qt::UniqueConnection);
    connect(&pointer, &PointerAdapter::PointerMoved, this, &MainWindow::Block_PointerMoved, Qt::UniqueConnection);
    connect(&pointer, &PointerAdapter::PointerReleased, this, &MainWindow::Block_PointerReleased, Qt::UniqueConnection);
}

void MainWindow::Block_PointerPressed(Block* cell, PointerArgs* args)
{
    // A null cell is a press off the board; the face turns tense only during an active game.
    if (cell && _game.IsActive() && GestureState::PressShowsTension(*args, cell->IsFlipped()))
        reset->setText(TenseFace);
}

void MainWindow::Block_PointerMoved(Block* cell, PointerArgs* args)
{
    // Moves only update the gesture's chord and arming; they make no move.
    if (cell)
        _gesture.Move(*args);
}

void MainWindow::Block_PointerReleased(Block* cell, PointerArgs* args)
{
    // After a win or a loss no release makes a move.
    if (!_game.IsActive() || !cell)
        return;
    // The release always passes through the gesture state, even when it yields None, so that a
    // chord's disarm and re-arm stay in step.
    Play(_gesture.Release(args->InitialPressMouseButton), *cell);
    ShowFaceOfState();
}

void MainWindow::ShowFaceOfState()
{
    switch (_game.State()) {
    case MineSweeperState::Win:
        reset->setText(WinFace);
        break;
    case MineSweeperState::Doomed:
        reset->setText(LostFace);
        break;
    // Any other state, Playing among them, shows the smile.
    default:
        reset->setText(SmileFace);
        break;
    }
}

}
