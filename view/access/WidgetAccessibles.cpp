/*
 * Adapts ordinary widgets for assistive technology on top of Qt's standard widget interface:
 * captions, decorations, containers, clickable pictures and drop-down lists. Containers filter
 * decorations through a single list, from which count, lookup and index are all taken, so the
 * three agree. Buttons and lists also offer what they show as read-only text, built from the one
 * string that Shown() returns and reached through interface_cast. Their actions end in the
 * picture's press hint or in opening and closing the list's popup.
 */
#include "WidgetAccessibles.h"

#include "AccessHints.h"
#include "AccessText.h"
#include "ClipControl.h"
#include "ShadowLabel.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>

#include <algorithm>

CaptionAccessible::CaptionAccessible(ShadowLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

QString CaptionAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        // An accessible name set on the label takes precedence over the caption it draws.
        const QString own = widget()->accessibleName();
        return own.isEmpty() ? static_cast<ShadowLabel*>(widget())->text() : own;
    }
    return QAccessibleWidget::text(t);
}

// A widget counts as a decoration either by its type or by a hint found on it.
bool IsDecoration(const QWidget* widget)
{
    return qobject_cast<const ClipControl*>(widget) || DecorationHint::Of(widget);
}

QAccessible::State HiddenAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.invisible = true;
    return s;
}

QList<QWidget*> ContainerAccessible::Children() const
{
    // Built afresh on each call, so widgets added or removed since the last one are taken into
    // account.
    QList<QWidget*> kids;
    for (QObject* o : widget()->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // As Qt counts a widget's children, less the decorations.
        if (w && !w->isWindow() && !IsDecoration(w))
            kids << w;
    }
    return kids;
}

int ContainerAccessible::childCount() const
{
    return static_cast<int>(Children().size());
}

QAccessibleInterface* ContainerAccessible::child(int index) const
{
    const QList<QWidget*> kids = Children();
    // The index counts only the kept children: with a label, a clip and a button, index 1 is the
    // button.
    return index >= 0 && index < kids.size() ? QAccessible::queryAccessibleInterface(kids[index]) : nullptr;
}

int ContainerAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Interfaces without a widget are turned away before the cast below; a decoration passes this
    // test but is not in the list, so it gives -1 as well.
    if (!child || !child->object() || !child->object()->isWidgetType())
        return -1;
    return static_cast<int>(Children().indexOf(static_cast<QWidget*>(child->object())));
}

QString ShownText::text(int startOffset, int endOffset) const
{
    const QString shown = Shown();
    // A negative or too large end means the end of the text, which also keeps the upper bound of
    // the clamp from going below 0. For five characters, (2, -1) gives the last three, and (7, 3)
    // becomes (3, 3), an empty string.
    if (endOffset < 0 || endOffset > shown.size())
        endOffset = static_cast<int>(shown.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return shown.mid(startOffset, endOffset - startOffset);
}

int ShownText::characterCount() const
{
    return static_cast<int>(Shown().size());
}

// Only selection 0 exists and it spans the whole text; any other index gets the empty range 0 to
// 0.
void ShownText::selection(int index, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = index == 0 ? characterCount() : 0;
}

// The whole text is one run without attributes, whatever offset is asked for.
QString ShownText::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

PictureButtonAccessible::PictureButtonAccessible(QLabel* picture, PressHint* hint)
    : QAccessibleWidget(picture, QAccessible::Button), hint(hint)
{
}

void* PictureButtonAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // ShownText is a second base, so the text interface has to be offered explicitly; the widget
    // interface does not know of it.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QStringList PictureButtonAccessible::actionNames() const
{
    return {pressAction()};
}

QString PictureButtonAccessible::localizedActionName(const QString& name) const
{
    return name == pressAction() ? PressActionName() : QAccessibleWidget::localizedActionName(name);
}

// Validity is tested first because widget() is null once the picture is gone. A disabled picture
// ignores the press, and so does a hint with no handler set.
void PictureButtonAccessible::doAction(const QString& name)
{
    // The hint lives as long as the picture, and so as long as this interface.
    if (name == pressAction() && isValid() && widget()->isEnabled() && hint->Press)
        hint->Press();
}

NamedListAccessible::NamedListAccessible(QComboBox* list, ListHint* hint)
    : QAccessibleWidget(list, QAccessible::ComboBox), hint(hint)
{
}

void* NamedListAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QComboBox* NamedListAccessible::List() const
{
    return static_cast<QComboBox*>(widget());
}

QString NamedListAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return hint->Name;
    if (t == QAccessible::Value)
        return List()->currentText();
    return QAccessibleWidget::text(t);
}

QAccessible::State NamedListAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    // The validity test comes first, since List() is null after the widget has gone.
    s.expanded = isValid() && List()->view() && List()->view()->isVisible();
    return s;
}

int NamedListAccessible::childCount() const
{
    return List()->view() ? 1 : 0;
}

QAccessibleInterface* NamedListAccessible::child(int index) const
{
    return index == 0 && List()->view() ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
}

int NamedListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Compares the objects behind the interfaces, not the interface pointers; the test of the view
    // keeps a child without an object from matching a missing view.
    return child && List()->view() && child->object() == List()->view() ? 0 : -1;
}

QStringList NamedListAccessible::actionNames() const
{
    // Both names lead to the same toggle in doAction; the widget's own actions follow them.
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void NamedListAccessible::doAction(const QString& name)
{
    if (name == showMenuAction() || name == pressAction()) {
        // Either action closes an open popup and opens a closed one.
        if (List()->view() && List()->view()->isVisible())
            List()->hidePopup();
        else
            List()->showPopup();
        return;
    }
    QAccessibleWidget::doAction(name);
}

QString NamedListAccessible::Shown() const
{
    // The same string as the Value text, so the two ways of reading the choice agree.
    return List()->currentText();
}
