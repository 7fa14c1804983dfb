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

// What a control shows, as read-only text that is wholly selected. Orca 43
// says a control's new value only as an insertion of text it can account
// for, and an insertion that is also the selection is one: Qt 6.4 tells a
// new name without the name itself, and a list's choice through a selection
// interface that it does not have, and Orca cannot say either.
class ShownText : public QAccessibleTextInterface {
public:
    virtual QString Shown() const = 0;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int index, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return characterCount() > 0 ? 1 : 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override;
};

// A picture that does something on a click: a button whose one action is
// Qt's press action, "Press" to the user, as the screen readers' own
// fallback looks for a press.
class PictureButtonAccessible : public QAccessibleWidget, public ShownText {
public:
    PictureButtonAccessible(QLabel* picture, PressHint* hint);
    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
    QString Shown() const override { return text(QAccessible::Name); }
    QStringList actionNames() const override;
    QString localizedActionName(const QString& name) const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    PressHint* hint;
};

// A drop-down list with a name of its own that says its player ("Player 2
// behaviour"); the value is the chosen item, also as the list's read-only
// text, where a screen reader looks for the value of a list that offers no
// selection; the popup list is its child, as in Qt's own. No caption labels
// it: a reader would say the caption in place of the name.
// Stands in for Qt's own QAccessibleComboBox, which on Unix takes the chosen
// item for the list's name as well and ignores its accessible name (Qt 6.4;
// to be checked on moving to a newer Qt): it can go once Qt's says the name.
class NamedListAccessible : public QAccessibleWidget, public ShownText {
public:
    NamedListAccessible(QComboBox* list, ListHint* hint);
    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;
    QString Shown() const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;

private:
    QComboBox* List() const;
    ListHint* hint;
};
