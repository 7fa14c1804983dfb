#pragma once
// The board as an assistive technology reads it: through Qt's interfaces only.

#include "BoardAccess.h"
#include "PaintBox.h"

#include <QAccessible>
#include <QtTest>

inline QAccessibleInterface* BoardInterface(PaintBox* pb)
{
    return QAccessible::queryAccessibleInterface(pb);
}

inline QAccessibleInterface* CellInterface(PaintBox* pb, CellPoint c)
{
    QAccessibleInterface* board = BoardInterface(pb);
    return board && board->tableInterface() ? board->tableInterface()->cellAt(c.y - 1, c.x - 1) : nullptr;
}

inline QString CellNameOf(PaintBox* pb, CellPoint c)
{
    QAccessibleInterface* cell = CellInterface(pb, c);
    return cell ? cell->text(QAccessible::Name) : QString();
}

// The cell's one action, as a screen reader invokes it.
inline void PressCell(PaintBox* pb, CellPoint c)
{
    QAccessibleActionInterface* action = CellInterface(pb, c)->actionInterface();
    QVERIFY(action);
    // Qt's own press action, named in Russian.
    QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    QCOMPARE(action->localizedActionName(QAccessibleActionInterface::pressAction()), QStringLiteral("Нажать"));
    action->doAction(QAccessibleActionInterface::pressAction());
}
