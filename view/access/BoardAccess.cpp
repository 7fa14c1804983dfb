#include "BoardAccess.h"

#include "AccessText.h"
#include "BoardCanvas.h"

#include <QLabel>

BoardAccess::BoardAccess(const BoardScene& shownScene, std::function<void(CellPoint)> pressCell, BoardCanvas* box,
                         const BoardPanels& shownPanels)
    : QObject(box), scene(&shownScene), press(std::move(pressCell)), canvas(box), panels(shownPanels)
{
    // Whatever one event handler changes is told once, after it.
    syncTimer.setSingleShot(true);
    syncTimer.setInterval(0);
    connect(&syncTimer, &QTimer::timeout, this, &BoardAccess::Sync);
    connect(&news, &BoardAccessNews::Said, this, &BoardAccess::Tell);
    panelTimer.setSingleShot(true);
    panelTimer.setInterval(PanelPaceMs);
    connect(&panelTimer, &QTimer::timeout, this, &BoardAccess::TellPanels);
    for (int i = 0; i < CellCount; ++i)
        told[i] = Value(CellAtIndex(i));
    toldDescription = Description();
    TellPanels();
}

BoardAccess* BoardAccess::Of(const BoardCanvas* box)
{
    return box ? box->findChild<BoardAccess*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void BoardAccess::Detach()
{
    scene = nullptr;
    syncTimer.stop();
    panelTimer.stop();
}

uint8_t BoardAccess::Value(CellPoint c) const
{
    return scene ? scene->ShownMatch().Position().At(c) : 0;
}

uint8_t BoardAccess::CellFlags(CellPoint c) const
{
    if (!scene)
        return 0;
    const Match& match = scene->ShownMatch();
    uint8_t flags = 0;
    // A computer's suggestion shows for half a second before its move,
    // which is said: told, it would only keep a listener busy.
    if (!match.ComputerMoveWaits() && c.IsCell()) {
        if (scene->Selected() == c)
            flags |= Selected;
        if (scene->Ring() == c)
            flags |= Ring;
    }
    // What a press would do, as the cursor tells it: only while the move waits for a person.
    if (scene->AcceptsPress() && !match.IsOver() && match.IsInGame(match.PlayerToMove())) {
        switch (scene->WhatPressDoes(c)) {
        case PressOutcome::Select:
            flags |= Selectable;
            break;
        case PressOutcome::Copy:
            flags |= Step;
            break;
        case PressOutcome::Jump:
            flags |= Jump;
            break;
        default:
            break;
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
    return scene && canvas->hasFocus() ? scene->FocusCell() : NoCell;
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
        parts << tr("selected", "the selected piece");
    if (flags & Ring)
        parts << tr("suggested", "the suggested landing cell");
    if (flags & Step)
        parts << tr("copy here");
    if (flags & Jump)
        parts << tr("jump here");
    return parts.join(QStringLiteral(", "));
}

QString BoardAccess::Description() const
{
    return scene ? BoardDescription(scene->ShownMatch(), scene->BannerLines()) : QString();
}

void BoardAccess::Press(CellPoint c)
{
    if (scene && press && c.IsCell())
        press(c);
}

void BoardAccess::Follow()
{
    if (scene && !syncTimer.isActive())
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
    return scene->AcceptsPress() || scene->ShownMatch().IsOver();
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
    if (!scene)
        return;
    const int player = scene->ShownMatch().PlayerToMove();
    const auto name = [](QLabel* label, const QString& text) {
        if (label && label->accessibleName() != text)
            label->setAccessibleName(text);
    };
    // The player display keeps the last piece shown while nobody is to move.
    if (player >= 1 && player <= PlayerCount)
        name(panels.Turn, TurnPanelName(player));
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
        Send(Table(), -1, QAccessible::DescriptionChanged);
        emit DescriptionChanged(description);
    }
}

QAccessibleInterface* BoardAccess::Table() const
{
    // Nobody listens while the bus is off: the interfaces need not exist for it.
    return QAccessible::isActive() ? QAccessible::queryAccessibleInterface(canvas) : nullptr;
}

void BoardAccess::Send(QAccessibleInterface* table, int index, QAccessible::Event type, QAccessible::State changed)
{
    emit Sent(type, index);
    if (!table)
        return;
    QAccessibleInterface* target = index < 0 ? table : table->child(index);
    if (!target)
        return;
    if (type == QAccessible::StateChanged) {
        QAccessibleStateChangeEvent event(target, changed);
        QAccessible::updateAccessibility(&event);
        return;
    }
    QAccessibleEvent event(target, type);
    QAccessible::updateAccessibility(&event);
}

void BoardAccess::SyncCells(QAccessibleInterface* table)
{
    for (int i = 0; i < CellCount; ++i) {
        const CellPoint c = CellAtIndex(i);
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

void BoardAccess::SyncFocus(QAccessibleInterface* table)
{
    const CellPoint focused = FocusedCell();
    const int now = focused.IsCell() ? CellIndex(focused) : -1;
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
    if (!scene)
        return;
    QAccessibleInterface* table = Table();
    SyncCells(table);
    SyncFocus(table);
    SyncPanels();

    // Each move in one line; new text over the board as it appears; a turn
    // handed to a person once.
    if (movePending) {
        movePending = false;
        const PlayedMove& move = scene->ShownMatch().LastMove();
        news.Post({BoardAccessNews::Kind::Move, MoveText(move), MoveBrief(move)});
    }
    const QString banner = BannerText(scene->BannerLines());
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
        const Match& match = scene->ShownMatch();
        const std::pair<uint32_t, int> turn{match.GameNumber(), player};
        if (scene->AcceptsPress() && match.PlayerToMove() == player && handOverSaid != turn) {
            handOverSaid = turn;
            news.Post({BoardAccessNews::Kind::HandOver, HandOverText(player), {}});
        }
    }
}

void BoardAccess::Tell(const QString& text)
{
    notice = text;
    // The announcement's name changes and it shows: a screen reader speaks it.
    if (QAccessibleInterface* table = Table())
        if (QAccessibleInterface* announcement = table->child(NoticeIndex)) {
            QAccessibleEvent named(announcement, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
            QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
        }
    emit Announced(text);
}
