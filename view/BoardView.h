#pragma once
// The board on screen, composed of its parts: the scene (selection, ring,
// focus cell and what a press does), the painting into the canvas, the art
// for the screen's ratio, the clips and the banners; beside the board, the
// player to move, the scores, the statistics lines and the hint button.
// It shows what the match tells it, through the match's one listener.

#include "BoardArt.h"
#include "BoardBanners.h"
#include "BoardClips.h"
#include "BoardKeys.h"
#include "BoardPainting.h"
#include "BoardScene.h"
#include "Match.h"
#include "MoveAdvisor.h"

#include <QObject>

#include <array>
#include <memory>

class BoardCanvas;
class ClipControl;
class QLabel;
class QPushButton;
class QWidget;

// The window's widgets that the board works with; the window lays them out.
struct BoardWidgets {
    QWidget* window = nullptr;  // parent of the conversion clips
    BoardCanvas* canvas = nullptr;
    ClipControl* selectionClip = nullptr;
    QLabel* turnPiece = nullptr;
    std::array<QLabel*, PlayerCount + 1> scoreLabels{};  // players 1..5
    QLabel* ratedLine = nullptr;
    QLabel* tiesLine = nullptr;
    QPushButton* hintButton = nullptr;
};

class BoardView : public QObject, public MatchListener {
    Q_OBJECT
public:
    BoardView(Match& match, MoveAdvisor& advisor, QObject* parent = nullptr);

    // Once the window's widgets exist: the board takes them over, with its
    // art for their screen. The board's wiring, which the window and the
    // tests' host share, calls it.
    void Attach(const BoardWidgets& widgets);

    BoardScene& Scene() { return scene; }
    const BoardScene& Scene() const { return scene; }
    BoardClips& Clips() { return *clips; }
    const BoardArt& Art() const { return art; }
    // Opens the settings dialog; a press on the board after the game's end runs it.
    void SetOpenSettings(std::function<void()> open) { scene.openSettings = std::move(open); }

    // --- MatchListener ------------------------------------------------------
    void NewGame() override;
    void CellChanged(CellPoint c, uint8_t value) override;
    void ScoreChanged(int player, int32_t value) override;
    void PlayerToMove(int player) override;
    void PlayersOut(const std::vector<PlayerOut>& out) override;
    void MoveSuggested(int player, Move suggestion) override;
    void TurnHandedOver(int player) override;
    void MoveMade(int player, Move move, MoveKind kind) override;
    void CapturesStarted(const CellList& captures) override;
    void TurnPassed() override;
    void GameEnded(GameEnd end, int winner) override;

signals:
    // A move went to the player to move: its suggestion shows and it may move.
    void HandedOver(int player);
    // The player made its move; its captures start converting.
    void MoveStarted(int player);
    // What the board shows changed: a cell, the selection, the player to
    // move, a score, the text over it, the focus. The accessibility layer follows it.
    void Shown();

private:
    // The board is drawn anew from the position, wiping any text over it.
    void RepaintBoard();
    void DrawBoard(QPainter& painter);
    // The board moved to a screen of another scale: its pictures, the
    // player's piece, the cursor shown and then the clips take the new art.
    void ScreenScaleChanged(qreal ratio);
    void PointerMoved(QPoint at);
    // A computer's turn, or none: no hints, the wait cursor.
    void ShowComputerTurn();

    Match& match;
    BoardWidgets w;
    BoardArt art;
    BoardScene scene;
    std::unique_ptr<BoardPainting> painting;
    std::unique_ptr<BoardClips> clips;
    std::unique_ptr<BoardBanners> banners;
    std::unique_ptr<BoardKeys> keys;
    int shownPlayer = -1;  // whose piece the turn picture shows
};
