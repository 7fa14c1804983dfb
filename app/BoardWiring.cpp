#include "BoardWiring.h"

#include "BoardAccess.h"
#include "BoardCanvas.h"

void WireBoard(BoardView& view, const BoardWidgets& widgets)
{
    view.Attach(widgets);
    BoardScene& scene = view.Scene();
    auto* access = new BoardAccess(scene, [&scene](CellPoint c) { scene.Press(c); }, widgets.canvas,
                                   {widgets.turnPiece, widgets.scoreLabels, {widgets.ratedLine, widgets.tiesLine}});
    QObject::connect(&view, &BoardView::Shown, access, &BoardAccess::Follow);
    QObject::connect(&view, &BoardView::MoveStarted, access, &BoardAccess::FollowMove);
    QObject::connect(&view, &BoardView::HandedOver, access, &BoardAccess::FollowHandOver);
    QObject::connect(&view, &QObject::destroyed, access, &BoardAccess::Detach);
}
