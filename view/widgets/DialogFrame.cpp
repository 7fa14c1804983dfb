#include "DialogFrame.h"

#include "DialogTitleBar.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QWidget>

namespace {

constexpr int Border = 1;

// Lays the title bar and the border round the dialog's contents at its
// first showing, keeps the bar across the top and paints the border.
class OwnFrame : public QObject {
public:
    static constexpr const char* Name = "OwnFrame";

    explicit OwnFrame(QWidget& dialog) : QObject(&dialog), dialog(dialog)
    {
        setObjectName(QLatin1String(Name));
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &dialog)
            return false;
        switch (event->type()) {
        case QEvent::Show:
            if (!bar)
                Frame();
            break;
        case QEvent::Resize:
            if (bar)
                PlaceBar();
            break;
        case QEvent::Paint: {
            // Under the contents, which all lie inside the border.
            QPainter p(&dialog);
            p.setPen(QColor(64, 64, 64));
            p.drawRect(dialog.rect().adjusted(0, 0, -1, -1));
            break;
        }
        default:
            break;
        }
        return false;
    }

private:
    void Frame()
    {
        const QMargins frame(Border, Border + DialogTitleBar::Height, Border, Border);
        if (dialog.layout()) {
            // A laid-out dialog (a message box) sizes itself round its margins.
            dialog.setContentsMargins(frame);
        } else {
            for (QObject* child : dialog.children())
                if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow())
                    static_cast<QWidget*>(child)->move(static_cast<QWidget*>(child)->pos()
                                                       + QPoint(frame.left(), frame.top()));
            const QSize grown = dialog.size().grownBy(frame);
            if (dialog.minimumSize() == dialog.maximumSize())
                dialog.setFixedSize(grown);
            else
                dialog.resize(grown);
        }
        bar = new DialogTitleBar(&dialog);
        PlaceBar();
        bar->show();
    }

    void PlaceBar() { bar->setGeometry(Border, Border, dialog.width() - 2 * Border, DialogTitleBar::Height); }

    QWidget& dialog;
    DialogTitleBar* bar = nullptr;
};

bool QtDrawsTheFrame()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

void GiveCloseButtonOnly(QWidget& dialog)
{
    if (QtDrawsTheFrame()) {
        GiveOwnTitleBar(dialog);
        return;
    }
    // The customised hints go out as the window type and the Motif hints
    // that X window managers read; without CustomizeWindowHint Qt adds the
    // buttons of its own choice.
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

void GiveOwnTitleBar(QWidget& dialog)
{
    // Frameless: Qt draws no title bar and asks the compositor for none.
    dialog.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    if (!dialog.findChild<QObject*>(QLatin1String(OwnFrame::Name), Qt::FindDirectChildrenOnly))
        new OwnFrame(dialog);
}

void BringBackMinimised(QWidget& dialog)
{
    if (!dialog.isVisible() || !dialog.isMinimized())
        return;
    // Qt maps a window again only when it had asked for the minimised state
    // itself; one that the window manager minimised is shown anew.
    dialog.hide();
    dialog.setWindowState(dialog.windowState() & ~Qt::WindowMinimized);
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}
