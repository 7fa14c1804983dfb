#pragma once
// The main window: the board, the player to move, the scores, the settings
// and hint buttons and the statistics lines. It composes the game, the
// evaluation and the board view and wires their events.

#include "BoardView.h"
#include "Game.h"
#include "MoveEvaluator.h"
#include "RandomSource.h"

#include <QWidget>

#include <array>

class ClipControl;
class PaintBox;
class QFrame;
class QLabel;
class QPushButton;
class TForm2;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // random: where the draw among tied moves comes from; the clock when null.
    explicit TForm1(RandomSource* random = nullptr, QWidget* parent = nullptr);
    ~TForm1() override;

    // The settings dialog, created after this window from its cell images.
    void SetSettingsDialog(TForm2* dialog);
    const std::array<QPixmap, 6>& CellImages() const { return board.CellImages(); }

    void FormActivate();
    void FormResize();
    void Button1Click();
    // The settings dialog has closed: a fresh game or the changed players.
    void SettingsClosed();

    ClockRandom clock;
    RandomSource& random;
    MoveEvaluator evaluator;
    // Declared before the game, which holds a reference to it.
    BoardView board;
    Game game;

    QLabel* Image1 = nullptr;
    PaintBox* PB = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Image2 = nullptr;
    QFrame* Panel1 = nullptr;
    QWidget* RxLabel1 = nullptr;
    ClipControl* SelAVI = nullptr;
    QPushButton* Button1 = nullptr;
    QFrame* Panel4 = nullptr;
    QFrame* Panel5 = nullptr;
    QWidget* RxLabel2 = nullptr;
    QFrame* Panel3 = nullptr;
    std::array<QLabel*, 6> ScorePanels{};  // Panel6..Panel10 as 1..5
    QPushButton* Button2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FitToScreen();
    void ShowMinimisedDialogs();
    void CreateComponents();
    void KeepFocusOffTheBoard();
    void FormKeyDown(int key);
    bool FormCloseQuery();

    TForm2* form2 = nullptr;
    QMetaObject::Connection focusKeeper;
    bool started = false;    // the first game has been started
    bool activated = false;  // the window has been active once
    bool leaving = false;    // yes to the exit question, waiting for a gap between frames
    bool leaveNow = false;   // the gap has come: the window goes
};
