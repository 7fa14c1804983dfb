#include "AccessHints.h"

#include "AccessFactory.h"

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
    connect(owner, &QComboBox::currentTextChanged, this, &ListHint::TellValue);
}

void ListHint::TellValue(const QString& value)
{
    if (value == told)
        return;
    QAccessibleTextUpdateEvent event(parent(), 0, told, value);
    told = value;
    QAccessible::updateAccessibility(&event);
}

ListHint* ListHint::Of(const QWidget* widget)
{
    return widget ? widget->findChild<ListHint*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void SetPressAction(QLabel* picture, std::function<void()> press)
{
    InstallAccessFactory();
    delete PressHint::Of(picture);
    new PressHint(picture, std::move(press));
    ForgetInterface(picture);
}

void SetListName(QComboBox* list, const QString& name)
{
    InstallAccessFactory();
    delete ListHint::Of(list);
    new ListHint(list, name);
    ForgetInterface(list);
}

void SetDecoration(QWidget* widget)
{
    InstallAccessFactory();
    if (DecorationHint::Of(widget))
        return;
    new DecorationHint(widget);
    ForgetInterface(widget);
    // The container's interface counts its children anew at every question.
    if (QWidget* parent = widget->parentWidget())
        ForgetInterface(parent);
}
