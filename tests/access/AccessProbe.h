#pragma once
// The board as an assistive technology reads it: through Qt's interfaces only.

#include "BoardAccess.h"
#include "BoardCanvas.h"

#include <QAccessible>
#include <QtTest>

inline QAccessibleInterface* BoardInterface(BoardCanvas* canvas)
{
    return QAccessible::queryAccessibleInterface(canvas);
}

inline QAccessibleInterface* CellInterface(BoardCanvas* canvas, CellPoint c)
{
    QAccessibleInterface* board = BoardInterface(canvas);
    return board && board->tableInterface() ? board->tableInterface()->cellAt(c.y - 1, c.x - 1) : nullptr;
}

inline QString CellNameOf(BoardCanvas* canvas, CellPoint c)
{
    QAccessibleInterface* cell = CellInterface(canvas, c);
    return cell ? cell->text(QAccessible::Name) : QString();
}

// The cell's one action, as a screen reader invokes it.
inline void PressCell(BoardCanvas* canvas, CellPoint c)
{
    QAccessibleActionInterface* action = CellInterface(canvas, c)->actionInterface();
    QVERIFY(action);
    // Qt's own press action, named in Russian.
    QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    QCOMPARE(action->localizedActionName(QAccessibleActionInterface::pressAction()), QStringLiteral("Нажать"));
    action->doAction(QAccessibleActionInterface::pressAction());
}
