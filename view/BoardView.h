#pragma once
// The board on screen: cell drawing and the target ring, the selection and
// conversion clips, mouse input and cursors, the score panels and the
// banners, the hand-over of every turn. The rules reach it through GameView.

#include "BoardGeometry.h"
#include "BoardReadout.h"
#include "Game.h"
#include "GameView.h"
#include "MoveEvaluator.h"

#include <QCursor>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QStringList>
#include <QTimer>

#include <array>
#include <functional>
#include <map>
#include <tuple>
#include <utility>

class ClipControl;
class PaintBox;
class QLabel;
class QPushButton;
class QWidget;

// The window's components that the board works with; the window lays them out.
struct BoardWidgets {
    QWidget* Window = nullptr;             // parent of the conversion animators
    PaintBox* PB = nullptr;
    ClipControl* SelAVI = nullptr;
    QLabel* Image2 = nullptr;
    std::array<QLabel*, PlayerCount + 1> ScorePanels{};  // Panel6..Panel10 as 1..5
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* Button2 = nullptr;
};

// First frame of the seven that turn a piece of the victim [row] into the
// attacker's colour [column]; the pair s, s + 6 shares one stretch of the clip.
inline constexpr std::array<std::array<uint8_t, 6>, 6> ConversionFrames{{
    {0, 0, 0, 0, 0, 0},
    {0, 0, 7, 79, 66, 53},
    {0, 1, 0, 40, 27, 14},
    {0, 85, 46, 0, 124, 111},
    {0, 72, 33, 118, 0, 98},
    {0, 59, 20, 105, 92, 0},
}};

// First frame of each player's selection loop; the loop is seven frames long.
inline constexpr std::array<int, 6> SelectionFrames{0, 1, 8, 29, 22, 15};

class BoardView : public QObject, public GameView, public BoardReadout {
    Q_OBJECT
public:
    BoardView(Game& game, MoveEvaluator& evaluator, QObject* parent = nullptr);
    ~BoardView() override;

    // Start-up, once the window's components exist: takes them over, loads
    // the cursors and makes the cell bitmap, the animators and the selection
    // clip ready. WireBoard, which the window and the tests' host share,
    // calls it.
    void Attach(const BoardWidgets& widgets);
    // Opens the conversion and the selection clip, once; a failure is
    // reported, and the game goes on without that clip. The window calls it
    // once its first board is on the screen; a conversion opens them at once
    // and a selection right after it, should either come first.
    void OpenClips();

    // Opens the settings dialog; a press on the board after the game's end runs it.
    std::function<void()> OpenSettings;

    // --- GameView --------------------------------------------------------
    void DrawCell(int32_t x, int32_t y, uint8_t value) override;
    void RepaintBoard() override;
    void ShowScore(int player, int32_t value) override;
    void ShowCurrentPlayer(int player) override;
    void ShowMessages(const std::vector<std::string>& lines) override;
    void WaitForTurnEnd() override;
    void ShowWinner(const std::string& title, const std::string& name, uint32_t color) override;
    void PrepareMove() override;
    void ShowNoWinner() override;

    // --- drawing and the ring -------------------------------------------
    void PBPaint(QPainter& painter);
    void MarkTarget(CellPoint p);
    void SelToTimerTimer();

    // --- selection and conversions --------------------------------------
    void SelectPiece(CellPoint p);
    void CaptureAround(CellPoint t);
    void AnimateStop(QObject* sender);
    void Timer1Timer();
    // A fresh game is about to start: the old move's conversions, its pending
    // automatic move, its messages and the rest of its turn are stopped and
    // forgotten.
    void DiscardPendingMove();
    // The settings dialog closed without a fresh game. A move handed over to
    // a player who is now out passes on; a computer's pending move becomes a
    // person's when the player is now a person.
    void PlayersChanged();

    // --- input ------------------------------------------------------------
    // The one gate of input: a move has been handed over and not yet made,
    // and no computer is about to make it. Presses and hints ask it.
    bool AwaitsMove() const override { return moveHandedOver && !WaitTimer.isActive(); }
    void PBMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int32_t X, int32_t Y);
    void PBMouseMove(Qt::KeyboardModifiers shift, int32_t X, int32_t Y);
    void Button2Click();
    void WaitTimerTimer();
    void Timer2Timer();

    // --- keys, while the board has the focus -------------------------------
    // Arrows move the focus cell (no wrap), Enter or Space press it as a
    // left click does, the hint key steps through the suggestions as
    // "Подсказка" does. True when the key was the board's.
    bool PBKeyDown(int key, Qt::KeyboardModifiers shift);
    // The physical key of "П" on a Russian layout, G on a Latin one.
    static bool IsHintKey(int key);
    // A left click on the middle of the cell, through the same gate.
    void PressCell(CellPoint c);

    // --- BoardReadout ----------------------------------------------------
    const Game& ShownGame() const override { return game; }
    CellPoint SelectedCell() const override { return HasSelection ? Selected : NoCell; }
    CellPoint RingCell() const override { return SelToTimer.isActive() ? Marked : NoCell; }
    bool ComputerMoveWaits() const override { return moveHandedOver && WaitTimer.isActive(); }
    CellPoint FocusCell() const override { return focusCell; }
    bool KeysOnBoard() const override;
    const QStringList& BannerLines() const override { return Banner; }
    PlayedMove LastMove() const override;

    // --- state read by the window and the tests ------------------------------
    const std::array<QPixmap, 6>& CellImages() const { return IL; }
    const QImage& CellBitmap() const { return cellBitmap; }
    const std::array<ClipControl*, 9>& Animators() const { return animators; }
    const std::array<QCursor, 6>& Cursors() const { return cursors; }
    const TargetList& CapturedCells() const { return captured; }

    CellPoint Marked;
    int32_t RingRadius = 0;
    int32_t RingStep = 2;
    CellPoint Selected;
    bool HasSelection = false;
    int32_t RunningConversions = 0;
    // The text drawn over the board, line by line, until a whole repaint wipes it.
    QStringList Banner;

    QTimer SelToTimer;
    QTimer Timer1;
    QTimer WaitTimer;
    QTimer Timer2;
    // Finishes a turn without messages once pending events are dispatched.
    QTimer TurnEndTimer;

signals:
    // A move went to the player to move: its suggestion shows and it may move.
    void HandedOver(int player);
    // The player made its move; its captures start converting.
    void MoveMade(int player);
    // What the board shows changed: a cell, the selection, the player to
    // move, a score, the text over it. The accessibility layer follows it.
    void Shown();

private:
    void SetWidgets(const BoardWidgets& widgets);
    void AttachKeys();
    void SetFocusCell(CellPoint c);
    // The cell images, the board picture and the cursors drawn for the
    // scale of a screen of this ratio.
    void LoadArt(qreal ratio);
    // The board moved to a screen of another scale: its pictures, the
    // player's piece, the cursor shown and then the clips take the new art.
    void ScreenScaleChanged(qreal ratio);
    void ReopenClips();
    bool OpenClip(ClipControl& control, const QString& name, int framesNeeded);
    void CreateCellBitmap();
    void CreateAnimators();
    void PrepareSelectionClip();
    // Hands the prepared move to the player to move, by its kind.
    void HandOver();
    // The move handed over cannot be made: the turn passes on at Timer1's tick.
    void PassTurn();
    void EndGame();
    void ComposeCell(QPainter& painter, int32_t x, int32_t y, uint8_t value);
    // Draws the cell into the canvas, as DrawCell does, without telling it.
    void PutCell(int32_t x, int32_t y, uint8_t value);
    const QImage& ComposedCell(int32_t x, int32_t y, uint8_t value);
    void DrawBanner(QPainter& painter, int x, int y, const QString& text, const QColor& color);
    void PlaySelectionLoop();
    void ReportClipError(const QString& text);
    QFont BannerFont(int points) const;

    Game& game;
    MoveEvaluator& evaluator;
    BoardWidgets w;
    std::array<QPixmap, 6> IL;
    QPixmap boardPicture;
    QImage cellBitmap;
    // Each cell picture as the canvas takes it, by value and ring radius
    // (0: none), composed once: a tick of the ring only copies pixels.
    // At 1.5x cells are 52 or 53 device pixels wide and high.
    std::map<std::tuple<uint8_t, int32_t, int, int>, QImage> composedCells;
    std::array<ClipControl*, 9> animators{};  // 1..8
    std::array<QCursor, 6> cursors;           // slots 1..5
    // The cells the last move captures, kept apart from the target lists so
    // that no selection can overwrite them before they have converted.
    TargetList captured;
    bool moveHandedOver = false;
    bool clipsOpened = false;
    qreal artScale = 0;         // of the pictures loaded, 0 before any
    qreal clipScale = 0;        // of the clips opened
    bool reopenClipsPending = false;
    int shownPlayer = -1;       // whose piece Image2 shows
    CellPoint focusCell{1, 1};  // where the keys act on the board
    PlayedMove lastMove;        // its captures are counted apart
    bool conversionClipReported = false;
    bool selectionClipReported = false;
};
