#include "AccessFactory.h"

#include "AccessHints.h"
#include "BoardAccess.h"
#include "BoardAccessible.h"
#include "BoardCanvas.h"
#include "ShadowLabel.h"
#include "WidgetAccessibles.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>

#include <algorithm>

namespace {
QAccessibleInterface* OwnWidgetFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (IsDecoration(widget))
        return new HiddenAccessible(widget);
    if (className == QLatin1String("BoardCanvas")) {
        auto* canvas = static_cast<BoardCanvas*>(widget);
        if (BoardAccess* access = BoardAccess::Of(canvas))
            return new BoardAccessible(canvas, access);
        return nullptr;
    }
    if (className == QLatin1String("ShadowLabel"))
        return new CaptionAccessible(static_cast<ShadowLabel*>(widget));
    if (className == QLatin1String("QLabel")) {
        if (PressHint* hint = PressHint::Of(widget))
            return new PictureButtonAccessible(static_cast<QLabel*>(widget), hint);
        return nullptr;
    }
    if (className == QLatin1String("QComboBox")) {
        if (ListHint* hint = ListHint::Of(widget))
            return new NamedListAccessible(static_cast<QComboBox*>(widget), hint);
        return nullptr;
    }
    // A plain container of decorations leaves them out.
    if (className == QLatin1String("QWidget")) {
        const auto kids = widget->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        if (std::any_of(kids.begin(), kids.end(), IsDecoration))
            return new ContainerAccessible(widget);
    }
    return nullptr;
}
}  // namespace

void InstallAccessFactory()
{
    // The hint setters and BoardAccess each call this, so repeated calls must do nothing.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(OwnWidgetFactory);
}
