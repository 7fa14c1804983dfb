#pragma once
// Interfaces for the small widgets: the shadowed caption, the clips and
// other decorations (out of the tree), the window that holds them, a
// picture that acts on a click and a list named after its player.

#include <QAccessibleWidget>

class ListHint;
class PressHint;
class QComboBox;
class QLabel;
class ShadowLabel;

// Static text that says the caption.
class CaptionAccessible : public QAccessibleWidget {
public:
    explicit CaptionAccessible(ShadowLabel* label);
    QString text(QAccessible::Text t) const override;
};

// A clip pictures what a cell already says, and the board's picture lies
// under the cells: nothing to tell.
bool IsDecoration(const QWidget* widget);

class HiddenAccessible : public QAccessibleWidget {
public:
    explicit HiddenAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::NoRole) {}
    QAccessible::State state() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
};

// A container whose decorations are left out of its children.
class ContainerAccessible : public QAccessibleWidget {
public:
    explicit ContainerAccessible(QWidget* widget) : QAccessibleWidget(widget) {}
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QList<QWidget*> Children() const;
};

// A picture that does something on a click: a button with the action "Нажать".
class PictureButtonAccessible : public QAccessibleWidget {
public:
    PictureButtonAccessible(QLabel* picture, PressHint* hint);
    QStringList actionNames() const override;
    QString localizedActionName(const QString& name) const override { return name; }
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    PressHint* hint;
};

// A drop-down list with a name of its own, labelled by its caption; the
// value is the chosen item, the popup list its child, as in Qt's own.
// Stands in for Qt's own QAccessibleComboBox, which on Unix takes the chosen
// item for the list's name as well and ignores its accessible name (Qt 6.4;
// to be checked on moving to a newer Qt): it can go once Qt's says the name.
class NamedListAccessible : public QAccessibleWidget {
public:
    NamedListAccessible(QComboBox* list, ListHint* hint);
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;

private:
    QComboBox* List() const;
    ListHint* hint;
};
