#pragma once
// The board as the accessibility bus sees it: what each cell shows, what
// the board says about the turn, and what was last announced. It follows
// the board view and sends the accessibility events of what changed; the
// interfaces (BoardAccessible) read it.

#include "BoardView.h"

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <array>

class BoardAccess : public QObject {
    Q_OBJECT
public:
    // Lives as a child of the board's paint box, where the interfaces find it.
    BoardAccess(BoardView& view, const Game& game, const BoardWidgets& widgets);

    static BoardAccess* Of(const PaintBox* pb);
    PaintBox* Box() const { return pb; }

    QString CellName(CellPoint c) const;
    // Selected: the selected piece. The suggested landing cell (the ring)
    // is the default choice. Own pieces that a press selects are selectable.
    QAccessible::State CellState(CellPoint c) const;
    // "выбрана", "подсказка", "копия сюда", "прыжок сюда", joined by commas.
    QString CellDescription(CellPoint c) const;
    QString Description() const;
    // The last announcement: a hand-over, the messages or the winner.
    QString Notice() const { return notice; }

    // The cell's one action: a left press on its middle, through the board's
    // own gate, so that it is refused wherever a press is.
    void Press(CellPoint c);

signals:
    void DescriptionChanged(const QString& description);
    // Said once for every hand-over, every set of messages and the winner.
    void Announced(const QString& text);

private:
    // Flags of a cell beside its value, as far as the bus tells them.
    enum : uint8_t { Selected = 1, Ring = 2, Step = 4, Jump = 8, Selectable = 16 };
    uint8_t CellFlags(CellPoint c) const;
    uint8_t Value(CellPoint c) const;
    void Schedule();
    // Compares what the bus was last told with what the board shows now.
    void Sync();
    void UpdatePanelNames();
    void Announce(const QString& text);

    QPointer<BoardView> view;
    const Game& game;
    BoardWidgets w;
    PaintBox* pb;
    QTimer syncTimer;
    std::array<uint16_t, BoardSize * BoardSize> told{};
    QString toldDescription;
    QString toldBanner;
    QString notice;
    uint32_t noticeGame = 0;
    bool handOverPending = false;
};
