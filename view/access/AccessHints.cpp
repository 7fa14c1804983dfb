#include "AccessHints.h"


#include <QAccessible>
#include <QComboBox>
#include <QLabel>

namespace {
// An interface Qt made before the hint existed would hide it.
void ForgetInterface(QWidget* widget)
{
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

// What a control shows is also its text: a new one is told as inserted.
// (Told as a removal too, the old text would be said as "selection deleted".)
void TellShownText(QObject* control, const QString& shown)
{
    QAccessibleTextInsertEvent event(control, 0, shown);
    QAccessible::updateAccessibility(&event);
}
}  // namespace

PressHint* PressHint::Of(const QWidget* widget)
{
    return widget ? widget->findChild<PressHint*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

DecorationHint* DecorationHint::Of(const QWidget* widget)
{
    return widget ? widget->findChild<DecorationHint*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

ListHint::ListHint(QComboBox* owner, const QString& name) : QObject(owner), Name(name), told(owner->currentText())
{
    connect(owner, &QComboBox::currentTextChanged, this, [this, owner](const QString& value) {
        if (value == told)
            return;
        told = value;
        TellShownText(owner, value);
    });
}

ListHint* ListHint::Of(const QWidget* widget)
{
    return widget ? widget->findChild<ListHint*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void SetPressAction(QLabel* picture, std::function<void()> press)
{
    delete PressHint::Of(picture);
    new PressHint(picture, std::move(press));
    ForgetInterface(picture);
}

void SetPictureName(QLabel* picture, const QString& name)
{
    if (picture->accessibleName() == name)
        return;
    picture->setAccessibleName(name);
    TellShownText(picture, name);
}

void SetListName(QComboBox* list, const QString& name)
{
    delete ListHint::Of(list);
    new ListHint(list, name);
    ForgetInterface(list);
}

void SetDecoration(QWidget* widget)
{
    if (DecorationHint::Of(widget))
        return;
    new DecorationHint(widget);
    ForgetInterface(widget);
    // The container's interface counts its children anew at every question.
    if (QWidget* parent = widget->parentWidget())
        ForgetInterface(parent);
}
