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

// A picture that does something on a click: a button whose one action is
// Qt's press action, "Нажать" to the user, as the screen readers' own
// fallback looks for a press.
class PictureButtonAccessible : public QAccessibleWidget {
public:
    PictureButtonAccessible(QLabel* picture, PressHint* hint);
    QStringList actionNames() const override;
    QString localizedActionName(const QString& name) const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    PressHint* hint;
};

// A drop-down list with a name of its own that says its player ("Поведение
// игрока 2"); the value is the chosen item, also as the list's read-only
// text, where a screen reader looks for the value of a list that offers no
// selection; the popup list is its child, as in Qt's own. No caption labels
// it: a reader would say the caption in place of the name.
class NamedListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    NamedListAccessible(QComboBox* list, ListHint* hint);
    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QStringList actionNames() const override;
    void doAction(const QString& name) override;

    // The read-only text: the chosen item.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override;

private:
    QComboBox* List() const;
    ListHint* hint;
};
