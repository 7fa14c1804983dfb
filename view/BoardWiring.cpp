/*
 * Attaches the widgets to the view, then makes the accessibility follower, owned by the paint box,
 * and feeds it the view's signals.
 */
#include "BoardWiring.h"

#include "BoardAccess.h"

void WireBoard(BoardView& view, const BoardWidgets& widgets)
{
    view.Attach(widgets);
    auto* access = new BoardAccess(view, [&view](CellPoint c) { view.PressCell(c); }, widgets.PB,
                                   {widgets.Image2, widgets.ScorePanels, {widgets.Label4, widgets.Label5}});
    QObject::connect(&view, &BoardView::Shown, access, &BoardAccess::Follow);
    QObject::connect(&view, &BoardView::MoveMade, access, &BoardAccess::FollowMove);
    QObject::connect(&view, &BoardView::HandedOver, access, &BoardAccess::FollowHandOver);
    // Detach drops the follower's pointer to the view and stops its timers.
    QObject::connect(&view, &QObject::destroyed, access, &BoardAccess::Detach);
}
