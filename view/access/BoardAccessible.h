#pragma once
// The board's interfaces: a table of 10 x 10 cells, each with its name, its
// states and one action, "Press", and after the cells the announcement
// that a screen reader speaks when it shows.

#include "GameTypes.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <array>

class BoardAccess;
class BoardCanvas;

class BoardAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    BoardAccessible(BoardCanvas* canvas, BoardAccess* access);
    ~BoardAccessible() override;

    BoardAccess* Access() const { return access; }

    // --- QAccessibleInterface ---------------------------------------------
    bool isValid() const override;
    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    // The focus cell, while the board has the keys.
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // --- QAccessibleTableInterface ----------------------------------------
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int columnCount() const override { return BoardSize; }
    int rowCount() const override { return BoardSize; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // Selection goes through the cells' action, as a press does.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The board never changes its shape.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    BoardCanvas* Box() const;

    QPointer<BoardAccess> access;
    // Created when first asked for and registered with Qt's cache, which
    // owns them until this interface goes.
    mutable std::array<QAccessibleInterface*, CellCount + 1> children{};
};
