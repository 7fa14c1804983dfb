#pragma once
// The main window: the board, the player to move, the scores, the settings
// and hint buttons and the statistics lines. It composes the match, the
// move advisor, the computer player and the board view, and wires them.

#include "BoardView.h"
#include "ComputerPlayer.h"
#include "Match.h"
#include "MoveAdvisor.h"
#include "QtTimers.h"
#include "RandomSource.h"
#include "ZoomLayout.h"

#include <QWidget>

#include <array>

class ClipControl;
class BoardCanvas;
class QFrame;
class QLabel;
class QPushButton;
class SettingsDialog;

class MainWindow : public QWidget {
    Q_OBJECT
public:
    // random: where the draw among tied moves comes from; the clock when null.
    explicit MainWindow(RandomSource* random = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The settings dialog, created after this window from its cell images.
    void SetSettingsDialog(SettingsDialog* dialog);
    const std::array<QPixmap, 6>& CellImages() const { return view.Art().CellImages(); }

    // The first game, started at the first showing.
    void StartFirstGame();
    // The zoom for the window's size, and the two panels centred on the
    // strip right of the board.
    void LayOutForSize();
    // Opens the settings dialog, unless it is open already.
    void OpenSettings();

    ClockRandom clock;
    RandomSource& random;
    MoveAdvisor advisor;
    QtTimers timers;
    // Tells the view, declared after it: the view shows the match.
    Match match;
    BoardView view;
    ComputerPlayer computer;

    QLabel* boardPicture = nullptr;
    BoardCanvas* boardCanvas = nullptr;
    QLabel* ratedLine = nullptr;
    QLabel* tiesLine = nullptr;
    QFrame* turnPanel = nullptr;
    QLabel* turnPiece = nullptr;
    QFrame* turnCaptionPanel = nullptr;
    QWidget* turnCaption = nullptr;
    ClipControl* selectionClip = nullptr;
    QPushButton* settingsButton = nullptr;
    QFrame* scorePanel = nullptr;
    QFrame* scoreCaptionPanel = nullptr;
    QWidget* scoreCaption = nullptr;
    QFrame* scoreRow = nullptr;
    std::array<QLabel*, 6> scoreLabels{};  // players 1..5
    QPushButton* hintButton = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // In creation order: a later one lies on top of an earlier one.
    void CreateWidgets();
    void CreateBoard();
    void CreateStatisticsLines();
    void CreateTurnPanel();
    void CreateSelectionClip();
    void CreateSettingsButton();
    void CreateScorePanel();
    void CreateHintButton();
    void ChainFocus();
    void KeepFocusOffTheBoard();
    // The window's size and the board's wiring.
    void PrepareGame();
    void FitToWorkArea();
    void CloseOnEscape(int key);
    // Asks whether to quit; true for yes.
    bool ConfirmQuit();

    ZoomLayout layout;
    SettingsDialog* settingsDialog = nullptr;
    QMetaObject::Connection focusKeeper;
    bool started = false;    // the first game has been started
    bool activated = false;  // the window has been active once
};
