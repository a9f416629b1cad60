#pragma once

#include "BoardSizes.h"
#include "Config.h"
#include "GestureState.h"
#include "LogFailureNotice.h"
#include "MemoryLimits.h"
#include "MineSweeper.h"
#include "SettingsStore.h"

#include <QMainWindow>

#include <cstdint>
#include <memory>

class QAction;
class QLabel;
class QPushButton;

namespace Brisko::UIs {

class BoardView;
class ScreenFit;
class UiThreadGate;

/// The program's one main window: the menu, the status row with the face button, and the board.
/// It owns the settings and the game for its whole life.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    /// Judges boards by the given memory limits: those this process may have, or, in tests that must
    /// not depend on this machine's, those of the test.
    explicit MainWindow(const Platform::MemoryLimits& memory);
    ~MainWindow() override;

    /// Starts a new game from the settings.
    void CreateNewGame();
    void CreateNewGame(std::uint32_t width, std::uint32_t height, std::uint32_t count, bool log);

protected:
    void closeEvent(QCloseEvent* event) override;
    /// A light or dark switch redraws the log mark in the new text colour.
    void changeEvent(QEvent* event) override;

private:
    void InitializeComponent();
    QWidget* BuildStatusRow();
    void BuildMenu();
    void BindStatusRow(QLabel& elapsed, QLabel& mines);
    /// The window opens in the middle of the screen, having no owner to centre on.
    void CenterOnScreen();

    void ApplyConfig();
    void UpdateLogCheckedMark();
    void UpdateDifficultyHeader();
    /// False when the board cannot be had (more than the game holds, or too large for the memory);
    /// the player has then been told.
    bool TryCreateMap(BoardSize board, bool log);
    void LetGoOfPreviousBoard();
    /// Makes the player's move on the cell; a failing game log is reported and the game goes on.
    void Play(GestureMove move, Block& cell);

    void Reset_Click();
    void Exit_Click();
    void Log_Click();
    void Difficulty_Click();
    void About_Click();
    void Window_Closed();
    /// Runs on a worker thread once the difficulty dialog has closed.
    static void OnDifficultyDialogClosed(UiThreadGate& gate, MainWindow* window);

    /// Wires the board's cells to the three gesture handlers, once however often it is called.
    void Button_Initialized(BoardView& board);
    void Block_PointerPressed(Block* cell, PointerArgs* args);
    void Block_PointerMoved(Block* cell, PointerArgs* args);
    void Block_PointerReleased(Block* cell, PointerArgs* args);
    void ShowFaceOfState();

    SettingsStore _settingsFile;
    Configs::Config _config;
    Platform::MemoryLimits _memory;
    MineSweeper _game;
    GestureState _gesture;
    bool _closed = false;
    std::shared_ptr<UiThreadGate> _headerGate;
    LogFailureNotice _logNotice{*this};

    QAction* difficulty = nullptr;
    QAction* log = nullptr;
    QPushButton* reset = nullptr;
    BoardView* blocks = nullptr;
    ScreenFit* _screenFit = nullptr;
};

}
