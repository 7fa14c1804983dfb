#include "BoardWiring.h"

#include "BoardAccess.h"

void WireBoard(BoardView& view, const BoardWidgets& widgets)
{
    view.Attach(widgets);
    auto* access = new BoardAccess(view, [&view](CellPoint c) { view.PressCell(c); }, widgets);
    QObject::connect(&view, &BoardView::Shown, access, &BoardAccess::Follow);
    QObject::connect(&view, &BoardView::MoveMade, access, &BoardAccess::FollowMove);
    QObject::connect(&view, &BoardView::HandedOver, access, &BoardAccess::FollowHandOver);
    QObject::connect(&view, &QObject::destroyed, access, &BoardAccess::Detach);
}
