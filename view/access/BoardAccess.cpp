#include "BoardAccess.h"

#include "AccessFactory.h"
#include "AccessText.h"
#include "BoardAccessible.h"
#include "PaintBox.h"

#include <QLabel>

namespace {
CellPoint CellOf(int index)
{
    return {index % BoardSize + 1, index / BoardSize + 1};
}

int IndexOf(CellPoint c)
{
    return (c.y - 1) * BoardSize + c.x - 1;
}
}  // namespace

BoardAccess::BoardAccess(const BoardReadout& readout, std::function<void(CellPoint)> pressCell, PaintBox* box,
                         const BoardPanels& shownPanels)
    : QObject(box), board(&readout), press(std::move(pressCell)), pb(box), panels(shownPanels)
{
    InstallAccessFactory();
    // Whatever one event handler changes is told once, after it.
    syncTimer.setSingleShot(true);
    syncTimer.setInterval(0);
    connect(&syncTimer, &QTimer::timeout, this, &BoardAccess::Sync);
    connect(&news, &BoardAccessNews::Said, this, &BoardAccess::Tell);
    panelTimer.setSingleShot(true);
    panelTimer.setInterval(PanelPaceMs);
    connect(&panelTimer, &QTimer::timeout, this, &BoardAccess::TellPanels);
    for (int i = 0; i < BoardSize * BoardSize; ++i)
        told[i] = Value(CellOf(i));
    toldDescription = Description();
    TellPanels();
}

BoardAccess* BoardAccess::Of(const PaintBox* box)
{
    return box ? box->findChild<BoardAccess*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void BoardAccess::Detach()
{
    board = nullptr;
    syncTimer.stop();
    panelTimer.stop();
}

uint8_t BoardAccess::Value(CellPoint c) const
{
    // The real board, as drawn: an evaluation in progress never shows.
    return board && c.IsCell() && c.x <= BoardSize && c.y <= BoardSize ? board->ShownGame().Board[c.x][c.y] : 0;
}

uint8_t BoardAccess::CellFlags(CellPoint c) const
{
    if (!board)
        return 0;
    const Game& game = board->ShownGame();
    uint8_t flags = 0;
    // A computer's suggestion shows for half a second before its move,
    // which is said: told, it would only keep a listener busy.
    if (!board->ComputerMoveWaits()) {
        if (board->SelectedCell() == c)
            flags |= Selected;
        if (board->RingCell() == c)
            flags |= Ring;
    }
    // What a press would do, as the cursor tells it: only while the move waits for a person.
    if (board->AwaitsMove() && !game.GameOver && game.IsInGame(game.CurrentPlayer)) {
        const uint8_t v = Value(c);
        if (v == game.CurrentPlayer)
            flags |= Selectable;
        else if (v == 0 && board->SelectedCell().IsCell()) {
            const int kind = game.TargetKind(c);
            if (kind == 1)
                flags |= Step;
            else if (kind == 2)
                flags |= Jump;
        }
    }
    return flags;
}

QString BoardAccess::CellName(CellPoint c) const
{
    return ::CellName(c, Value(c));
}

CellPoint BoardAccess::FocusedCell() const
{
    return board && board->KeysOnBoard() ? board->FocusCell() : NoCell;
}

QAccessible::State BoardAccess::CellState(CellPoint c) const
{
    const uint8_t flags = CellFlags(c);
    QAccessible::State state;
    state.selectable = (flags & (Selectable | Selected)) != 0;
    state.selected = (flags & Selected) != 0;
    state.defaultButton = (flags & Ring) != 0;
    state.focusable = true;
    state.focused = c.IsCell() && FocusedCell() == c;
    return state;
}

QString BoardAccess::CellDescription(CellPoint c) const
{
    const uint8_t flags = CellFlags(c);
    QStringList parts;
    if (flags & Selected)
        parts << QStringLiteral("выбрана");
    if (flags & Ring)
        parts << QStringLiteral("подсказка");
    if (flags & Step)
        parts << QStringLiteral("копия сюда");
    if (flags & Jump)
        parts << QStringLiteral("прыжок сюда");
    return parts.join(QStringLiteral(", "));
}

QString BoardAccess::Description() const
{
    return board ? BoardDescription(board->ShownGame(), board->BannerLines()) : QString();
}

void BoardAccess::Press(CellPoint c)
{
    if (board && press && c.IsCell())
        press(c);
}

void BoardAccess::Follow()
{
    if (board && !syncTimer.isActive())
        syncTimer.start();
}

void BoardAccess::FollowMove()
{
    movePending = true;
    handOverSaid = {0, 0};
    Follow();
}

void BoardAccess::FollowHandOver(int player)
{
    handOverPending = player;
    Follow();
}

bool BoardAccess::PanelsAtOnce() const
{
    return board->AwaitsMove() || board->ShownGame().GameOver;
}

void BoardAccess::SyncPanels()
{
    if (PanelsAtOnce()) {
        panelTimer.stop();
        TellPanels();
    } else if (!panelTimer.isActive()) {
        panelTimer.start();
    }
}

void BoardAccess::TellPanels()
{
    if (!board)
        return;
    const Game& game = board->ShownGame();
    const auto name = [](QLabel* label, const QString& text) {
        if (label && label->accessibleName() != text)
            label->setAccessibleName(text);
    };
    // The player display keeps the last piece shown while nobody is to move.
    if (game.CurrentPlayer >= 1 && game.CurrentPlayer <= PlayerCount)
        name(panels.Turn, TurnPanelName(game.CurrentPlayer));
    for (int p = 1; p <= PlayerCount; ++p)
        if (panels.Scores[p])
            name(panels.Scores[p], ScorePanelName(p, panels.Scores[p]->text()));
    // Named as they read; a name of its own keeps the toolkit from telling
    // each new text at once.
    for (QLabel* line : panels.Statistics)
        if (line)
            name(line, line->text());

    const QString description = Description();
    if (description != toldDescription) {
        toldDescription = description;
        auto* table = QAccessible::isActive() ? dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(pb)) : nullptr;
        Send(table, -1, QAccessible::DescriptionChanged);
        emit DescriptionChanged(description);
    }
}

void BoardAccess::Send(BoardAccessible* table, int index, QAccessible::Event type, QAccessible::State changed)
{
    emit Sent(type, index);
    if (!table)
        return;
    QAccessibleInterface* target = index < 0 ? static_cast<QAccessibleInterface*>(table) : table->child(index);
    if (type == QAccessible::StateChanged) {
        QAccessibleStateChangeEvent event(target, changed);
        QAccessible::updateAccessibility(&event);
        return;
    }
    QAccessibleEvent event(target, type);
    QAccessible::updateAccessibility(&event);
}

void BoardAccess::SyncCells(BoardAccessible* table)
{
    for (int i = 0; i < BoardSize * BoardSize; ++i) {
        const CellPoint c = CellOf(i);
        const uint16_t now = static_cast<uint16_t>(Value(c) | CellFlags(c) << 8);
        const uint16_t before = told[i];
        if (now == before)
            continue;
        told[i] = now;
        if ((now & 0xFF) != (before & 0xFF))
            Send(table, i, QAccessible::NameChanged);
        const uint8_t changedFlags = static_cast<uint8_t>((now ^ before) >> 8);
        QAccessible::State changed;
        changed.selected = (changedFlags & Selected) != 0;
        changed.selectable = (changedFlags & (Selected | Selectable)) != 0;
        changed.defaultButton = (changedFlags & Ring) != 0;
        if (changed.selected || changed.selectable || changed.defaultButton)
            Send(table, i, QAccessible::StateChanged, changed);
        // The bus tells a change of selection by this event alone.
        if (changed.selected)
            Send(table, i, QAccessible::Selection);
        // Only a change of the words: the selectable state has none.
        if (changedFlags & Described)
            Send(table, i, QAccessible::DescriptionChanged);
    }
}

void BoardAccess::SyncFocus(BoardAccessible* table)
{
    const CellPoint focused = FocusedCell();
    const int now = focused.IsCell() ? IndexOf(focused) : -1;
    if (now == toldFocus)
        return;
    toldFocus = now;
    // Told after the board's own focus event, which the toolkit sends once
    // the board has taken the focus: the cell is what a screen reader says.
    if (now >= 0)
        Send(table, now, QAccessible::Focus);
}

void BoardAccess::Sync()
{
    if (!board)
        return;
    // Nobody listens while the bus is off: the interfaces need not exist for it.
    auto* table = QAccessible::isActive() ? dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(pb)) : nullptr;
    SyncCells(table);
    SyncFocus(table);
    SyncPanels();

    // Each move in one line; new text over the board as it appears; a turn
    // handed to a person once.
    if (movePending) {
        movePending = false;
        const PlayedMove move = board->LastMove();
        news.Post({BoardAccessNews::Kind::Move, MoveText(move), MoveBrief(move)});
    }
    const QString banner = BannerText(board->BannerLines());
    if (banner != toldBanner) {
        toldBanner = banner;
        if (!banner.isEmpty())
            news.Post({BoardAccessNews::Kind::Event, banner, {}});
    }
    if (handOverPending) {
        const int player = handOverPending;
        handOverPending = 0;
        // A hand-over made again for the same turn (the settings changed a
        // player's kind) is not said twice.
        const Game& game = board->ShownGame();
        const std::pair<uint32_t, int> turn{game.GameNumber, player};
        if (board->AwaitsMove() && game.CurrentPlayer == player && handOverSaid != turn) {
            handOverSaid = turn;
            news.Post({BoardAccessNews::Kind::HandOver, HandOverText(player), {}});
        }
    }
}

void BoardAccess::Tell(const QString& text)
{
    notice = text;
    if (QAccessible::isActive())
        if (auto* table = dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(pb)))
            table->SendNotice();
    emit Announced(text);
}
