#include "BoardAccessible.h"

#include "AccessText.h"
#include "BoardAccess.h"
#include "BoardGeometry.h"
#include "BoardCanvas.h"

#include <QCoreApplication>

namespace {
// A child of the board with no widget and no children of its own.
class BoardPartAccessible : public QAccessibleInterface {
public:
    // The plain pointer holds because the table deletes its parts in its own destructor, so no
    // part outlives it.
    explicit BoardPartAccessible(BoardAccessible* board) : board(board) {}

    bool isValid() const override { return board->isValid(); }
    // With no QObject behind it, a part can only be recognised by its interface pointer, which is
    // how the table's indexOfChild finds it.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board->window(); }
    QAccessibleInterface* parent() const override { return board; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    BoardAccessible* board;
};

// One cell of the board: a virtual child.
class CellAccessible : public BoardPartAccessible,
                       public QAccessibleTableCellInterface,
                       public QAccessibleActionInterface {
public:
    CellAccessible(BoardAccessible* board, int index) : BoardPartAccessible(board), index(index) {}

    QAccessible::Role role() const override { return QAccessible::Cell; }

    QString text(QAccessible::Text t) const override
    {
        BoardAccess* access = board->Access();
        if (!access)
            return {};
        if (t == QAccessible::Name)
            return access->CellName(CellAtIndex(index));
        if (t == QAccessible::Description)
            return access->CellDescription(CellAtIndex(index));
        return {};
    }

    QAccessible::State state() const override
    {
        BoardAccess* access = board->Access();
        QAccessible::State s = access ? access->CellState(CellAtIndex(index)) : QAccessible::State();
        const QAccessible::State boardState = board->state();
        s.invisible = boardState.invisible;
        s.offscreen = boardState.offscreen;
        return s;
    }

    QRect rect() const override
    {
        BoardAccess* access = board->Access();
        if (!access || !access->Box())
            return {};
        const QRect r = access->Box()->ToWidget(CellRect(CellAtIndex(index)).ToQRect());
        return QRect(access->Box()->mapToGlobal(r.topLeft()), r.size());
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The result travels as a void pointer, so the cast to the exact base must happen here:
        // with several bases, each one sits at its own address within the object.
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // --- table cell ---------------------------------------------------------
    bool isSelected() const override { return state().selected; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return index % BoardSize; }
    int rowIndex() const override { return index / BoardSize; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return board; }

    // --- action ---------------------------------------------------------------
    // Qt's own press action, which every screen reader's fallback finds,
    // named in Russian.
    QStringList actionNames() const override { return {pressAction()}; }
    QString localizedActionName(const QString& name) const override
    {
        return name == pressAction() ? PressActionName() : QString();
    }
    QString localizedActionDescription(const QString& name) const override
    {
        return name == pressAction() ? QCoreApplication::translate("BoardAccessible", "Press the cell as a click does") : QString();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    void doAction(const QString& name) override
    {
        if (BoardAccess* access = board->Access(); access && name == pressAction())
            access->Press(CellAtIndex(index));
    }

private:
    int index;
};

// The last thing announced; it shows from the first announcement on.
// Stands in for an announcement event, which Qt 6.4 lacks (the screen
// reader is told through a notification that shows and changes its name
// instead): Qt 6.8 brings QAccessibleAnnouncementEvent, and this can go
// once the program requires 6.8.
class NoticeAccessible : public BoardPartAccessible {
public:
    using BoardPartAccessible::BoardPartAccessible;

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QString text(QAccessible::Text t) const override
    {
        BoardAccess* access = board->Access();
        return access && t == QAccessible::Name ? access->Notice() : QString();
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        // Hidden while there is no text, which covers both the time before the first announcement
        // and a lost BoardAccess, since text() is empty in either case.
        s.invisible = text(QAccessible::Name).isEmpty() || board->state().invisible;
        return s;
    }
    QRect rect() const override { return board->rect(); }
};
}  // namespace

BoardAccessible::BoardAccessible(BoardCanvas* pb, BoardAccess* access)
    : QAccessibleWidget(pb, QAccessible::Table), access(access)
{
}

BoardAccessible::~BoardAccessible()
{
    // Empty slots are children nobody asked for. The others belong to Qt's cache, so they are
    // removed through it by id; a plain delete would leave the cache with a dangling entry.
    for (QAccessibleInterface* c : children)
        if (c)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(c));
}

BoardCanvas* BoardAccessible::Box() const
{
    return static_cast<BoardCanvas*>(widget());
}

bool BoardAccessible::isValid() const
{
    // access is a QPointer and turns null by itself when BoardAccess is destroyed, so the
    // interface becomes invalid even if the paint box still exists.
    return QAccessibleWidget::isValid() && access;
}

QAccessible::Role BoardAccessible::role() const
{
    return QAccessible::Table;
}

QString BoardAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return QCoreApplication::translate("BoardAccessible", "Board");
    if (t == QAccessible::Description)
        return access ? access->Description() : QString();
    return QAccessibleWidget::text(t);
}

int BoardAccessible::childCount() const
{
    // Counts all cells and the announcement, created or not: 100 + 1 = 101 on a 10 x 10 board.
    return CellCount + 1;
}

QAccessibleInterface* BoardAccessible::child(int index) const
{
    if (index < 0 || index > BoardAccess::NoticeIndex)
        return nullptr;
    QAccessibleInterface*& c = children[index];
    if (!c) {
        auto* self = const_cast<BoardAccessible*>(this);
        if (index == BoardAccess::NoticeIndex)
            c = new NoticeAccessible(self);
        else
            c = new CellAccessible(self, index);
        QAccessible::registerAccessibleInterface(c);
    }
    return c;
}

QAccessibleInterface* BoardAccessible::focusChild() const
{
    const CellPoint c = access ? access->FocusedCell() : NoCell;
    return c.IsCell() ? child(CellIndex(c)) : nullptr;
}

int BoardAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i <= BoardAccess::NoticeIndex; ++i)
        if (children[i] && children[i] == child)
            return i;
    return -1;
}

QAccessibleInterface* BoardAccessible::childAt(int x, int y) const
{
    if (!Box())
        return nullptr;
    const QPoint local = Box()->mapFromGlobal(QPoint(x, y));
    const CellPoint c = PointToCell(local.x(), local.y());
    return c.IsCell() ? child(CellIndex(c)) : nullptr;
}

void* BoardAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QAccessibleInterface* BoardAccessible::cellAt(int row, int column) const
{
    // Both coordinates need their own check, as a bad pair can still form a valid index: row 0,
    // column 10 would give the first cell of the second row, and row 10, column 0 the
    // announcement.
    if (row < 0 || row >= BoardSize || column < 0 || column >= BoardSize)
        return nullptr;
    return child(row * BoardSize + column);
}

QString BoardAccessible::columnDescription(int column) const
{
    // Table columns count from 0, board columns from 1.
    return ColumnLetter(column + 1);
}

QString BoardAccessible::rowDescription(int row) const
{
    return QString::number(row + 1);
}

int BoardAccessible::selectedCellCount() const
{
    return static_cast<int>(selectedCells().size());
}

QList<QAccessibleInterface*> BoardAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    if (!access)
        return cells;
    for (int i = 0; i < CellCount; ++i)
        if (access->CellState(CellAtIndex(i)).selected)
            cells << child(i);
    return cells;
}

