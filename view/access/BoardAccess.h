#pragma once
// The board as the accessibility bus sees it: what each cell shows, where
// the keys are, what the board says about the turn, and what was last
// announced. It reads the board's scene (and the match through it),
// follows it and sends the accessibility events of what changed; the
// interfaces (BoardAccessible) read it.

#include "BoardAccessNews.h"
#include "BoardScene.h"

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QTimer>

#include <array>
#include <functional>

class BoardCanvas;
class QLabel;

// The widgets whose names follow the board: the player display, the
// score panels of players 1..5 and the two lines of statistics.
struct BoardPanels {
    QLabel* Turn = nullptr;
    std::array<QLabel*, PlayerCount + 1> Scores{};
    std::array<QLabel*, 2> Statistics{};
};
#include <utility>

class BoardAccess : public QObject {
    Q_OBJECT
public:
    // Lives as a child of the board's canvas, where the interfaces find
    // it; press is the board's own press of a cell, through its gate.
    BoardAccess(const BoardScene& scene, std::function<void(CellPoint)> press, BoardCanvas* canvas,
                const BoardPanels& panels);

    static BoardAccess* Of(const BoardCanvas* canvas);
    BoardCanvas* Box() const { return canvas; }
    // The board's children on the bus: the cells 0..99 in reading order,
    // then the announcement.
    static constexpr int NoticeIndex = CellCount;

    QString CellName(CellPoint c) const;
    // Selected: the selected piece. The suggested landing cell (the ring)
    // is the default choice. Own pieces that a press selects are
    // selectable. Every cell takes the focus; the focus cell has it while
    // the board has the keys.
    QAccessible::State CellState(CellPoint c) const;
    // "selected", "suggested", "copy here", "jump here", joined by commas.
    QString CellDescription(CellPoint c) const;
    QString Description() const;
    // The cell the keys are on while the board has the focus, or NoCell.
    CellPoint FocusedCell() const;
    // The last announcement.
    QString Notice() const { return notice; }

    // The cell's one action: a left press on it, through the board's own
    // gate, so that it is refused wherever a press is.
    void Press(CellPoint c);

    // What the board tells: something shows anew, a move was made, a move
    // was handed over; each is told once the event that changed it is over.
    void Follow();
    void FollowMove();
    void FollowHandOver(int player);
    // The board is gone: nothing is read from it any more.
    void Detach();

signals:
    // Each accessibility event told of the board (index -1) or of a cell
    // (0..99 in reading order), as it is sent while a listener is on the bus.
    void Sent(QAccessible::Event type, int index);
    void DescriptionChanged(const QString& description);
    // Said for every move, each hand-over to a person, every set of
    // messages and the winner, merged when they come faster than speech.
    void Announced(const QString& text);

private:
    // Flags of a cell beside its value, as far as the bus tells them.
    enum : uint8_t { Selected = 1, Ring = 2, Step = 4, Jump = 8, Selectable = 16 };
    // The flags that the cell's description words.
    static constexpr uint8_t Described = Selected | Ring | Step | Jump;
    uint8_t CellFlags(CellPoint c) const;
    uint8_t Value(CellPoint c) const;
    // Compares what the bus was last told with what the board shows now.
    void Sync();
    void SyncCells(QAccessibleInterface* table);
    void SyncFocus(QAccessibleInterface* table);
    void Send(QAccessibleInterface* table, int index, QAccessible::Event type, QAccessible::State changed = {});
    // The board's interface while a listener is on the bus, else null.
    QAccessibleInterface* Table() const;
    // The panels' names and the board's description change at every turn.
    // While a person is to move, or at the end, they are told at once;
    // while computers play, at most every PanelPaceMs, the last of them.
    static constexpr int PanelPaceMs = 2000;
    bool PanelsAtOnce() const;
    void SyncPanels();
    void TellPanels();
    void Tell(const QString& text);

    const BoardScene* scene;
    std::function<void(CellPoint)> press;
    BoardCanvas* canvas;
    BoardPanels panels;
    QTimer syncTimer;
    QTimer panelTimer;
    BoardAccessNews news;
    std::array<uint16_t, CellCount> told{};
    int toldFocus = -1;  // the focus cell's index, -1 while the board has no focus
    QString toldDescription;
    QString toldBanner;
    QString notice;
    bool movePending = false;
    int handOverPending = 0;  // the player a move went to
    // The game and the player of the hand-over said since the last move.
    std::pair<uint32_t, int> handOverSaid{0, 0};
};
