#include "BoardAccess.h"

#include "AccessFactory.h"
#include "AccessText.h"
#include "BoardAccessible.h"
#include "PaintBox.h"

#include <QLabel>

BoardAccess::BoardAccess(BoardView& boardView, const Game& game, const BoardWidgets& widgets)
    : QObject(widgets.PB), view(&boardView), game(game), w(widgets), pb(widgets.PB)
{
    InstallAccessFactory();
    // Whatever one event handler changes is told once, after it.
    syncTimer.setSingleShot(true);
    syncTimer.setInterval(0);
    connect(&syncTimer, &QTimer::timeout, this, &BoardAccess::Sync);
    connect(&boardView, &BoardView::Shown, this, &BoardAccess::Schedule);
    connect(&boardView, &BoardView::MoveMade, this, &BoardAccess::Schedule);
    connect(&boardView, &BoardView::HandedOver, this, [this] {
        handOverPending = true;
        Schedule();
    });
    for (int i = 0; i < BoardSize * BoardSize; ++i)
        told[i] = Value({i % BoardSize + 1, i / BoardSize + 1});
    toldDescription = Description();
    UpdatePanelNames();
}

BoardAccess* BoardAccess::Of(const PaintBox* box)
{
    return box ? box->findChild<BoardAccess*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

uint8_t BoardAccess::Value(CellPoint c) const
{
    // The real board, as drawn: an evaluation in progress never shows.
    return view && c.IsCell() && c.x <= BoardSize && c.y <= BoardSize ? game.Board[c.x][c.y] : 0;
}

uint8_t BoardAccess::CellFlags(CellPoint c) const
{
    if (!view)
        return 0;
    uint8_t flags = 0;
    if (view->HasSelection && view->Selected == c)
        flags |= Selected;
    if (view->Marked == c && view->SelToTimer.isActive())
        flags |= Ring;
    // What a press would do, as the cursor tells it: only while the move waits for a person.
    if (view->AwaitsMove() && !game.GameOver && game.IsInGame(game.CurrentPlayer)) {
        const uint8_t v = Value(c);
        if (v == game.CurrentPlayer)
            flags |= Selectable;
        else if (v == 0 && view->HasSelection) {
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

QAccessible::State BoardAccess::CellState(CellPoint c) const
{
    const uint8_t flags = CellFlags(c);
    QAccessible::State state;
    state.selectable = (flags & (Selectable | Selected)) != 0;
    state.selected = (flags & Selected) != 0;
    state.defaultButton = (flags & Ring) != 0;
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
    return view ? BoardDescription(game, view->Banner) : QString();
}

void BoardAccess::Press(CellPoint c)
{
    if (view)
        view->PressCell(c);
}

void BoardAccess::Schedule()
{
    if (!syncTimer.isActive())
        syncTimer.start();
}

void BoardAccess::UpdatePanelNames()
{
    if (!view)
        return;
    // The player display keeps the last piece shown while nobody is to move.
    if (w.Image2 && game.CurrentPlayer >= 1 && game.CurrentPlayer <= PlayerCount) {
        const QString name = TurnPanelName(game.CurrentPlayer);
        if (w.Image2->accessibleName() != name)
            w.Image2->setAccessibleName(name);
    }
    for (int p = 1; p <= PlayerCount; ++p)
        if (QLabel* panel = w.ScorePanels[p]) {
            const QString name = ScorePanelName(p, panel->text());
            if (panel->accessibleName() != name)
                panel->setAccessibleName(name);
        }
}

void BoardAccess::Sync()
{
    if (!view)
        return;
    UpdatePanelNames();
    // Nobody listens while the bus is off: the interfaces need not exist for it.
    auto* board = QAccessible::isActive() ? dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(pb)) : nullptr;
    const bool ours = board != nullptr;
    for (int i = 0; i < BoardSize * BoardSize; ++i) {
        const CellPoint c{i % BoardSize + 1, i / BoardSize + 1};
        const uint16_t now = static_cast<uint16_t>(Value(c) | CellFlags(c) << 8);
        const uint16_t before = told[i];
        if (now == before)
            continue;
        told[i] = now;
        if (!ours)
            continue;
        QAccessibleInterface* cell = board->child(i);
        if ((now & 0xFF) != (before & 0xFF)) {
            QAccessibleEvent event(cell, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
        if ((now >> 8) != (before >> 8)) {
            QAccessible::State changed;
            changed.selected = ((now ^ before) >> 8 & Selected) != 0;
            changed.selectable = ((now ^ before) >> 8 & (Selected | Selectable)) != 0;
            changed.defaultButton = ((now ^ before) >> 8 & Ring) != 0;
            QAccessibleStateChangeEvent stateEvent(cell, changed);
            QAccessible::updateAccessibility(&stateEvent);
            // The bus tells a change of selection by this event alone.
            if (changed.selected) {
                QAccessibleEvent selection(cell, QAccessible::Selection);
                QAccessible::updateAccessibility(&selection);
            }
            QAccessibleEvent describe(cell, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&describe);
        }
    }

    const QString description = Description();
    if (description != toldDescription) {
        toldDescription = description;
        if (ours) {
            QAccessibleEvent event(board, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&event);
        }
        emit DescriptionChanged(description);
    }

    // New text over the board is said as it appears; the turn once it is handed over.
    const QString banner = BannerText(view->Banner);
    if (banner != toldBanner) {
        toldBanner = banner;
        if (!banner.isEmpty())
            Announce(banner);
    }
    if (handOverPending) {
        handOverPending = false;
        if (view->AwaitsMove() || view->WaitTimer.isActive())
            Announce(description);
    }
}

void BoardAccess::Announce(const QString& text)
{
    // A hand-over made again for the same turn (the settings changed a
    // player's kind) is not said twice.
    if (text == notice && noticeGame == game.GameNumber)
        return;
    notice = text;
    noticeGame = game.GameNumber;
    if (QAccessible::isActive())
        if (auto* board = dynamic_cast<BoardAccessible*>(QAccessible::queryAccessibleInterface(pb)))
            board->SendNotice();
    emit Announced(text);
}
