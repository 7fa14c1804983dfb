#include "DialogInsideWindow.h"

#include "DialogTitleBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {

constexpr int Border = 1;

// Takes the presses meant for the window under the dialog; draws nothing.
class BlockingPane : public QWidget {
public:
    explicit BlockingPane(QWidget* window) : QWidget(window)
    {
        setObjectName(QStringLiteral("DialogBlockingPane"));
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::ArrowCursor);
        hide();
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override { event->accept(); }
};

// The control that takes the keys when the dialog shows: the one that had
// them last time, else the default button, else the first in the tab order.
QWidget* FirstFocus(QDialog& dialog)
{
    auto takes = [&dialog](QWidget* w) {
        return w && dialog.isAncestorOf(w) && w->isVisibleTo(&dialog) && w->isEnabled()
               && (w->focusPolicy() & Qt::TabFocus);
    };
    if (takes(dialog.focusWidget()))
        return dialog.focusWidget();
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->isDefault() && takes(button))
            return button;
    for (QWidget* w = dialog.nextInFocusChain(); w && w != &dialog; w = w->nextInFocusChain())
        if (takes(w))
            return w;
    return nullptr;
}

class InsideWindow : public QObject {
public:
    static constexpr const char* Name = "InsideWindow";

    InsideWindow(QDialog& dialog, QWidget& window)
        : QObject(&dialog), dialog(dialog), window(&window), pane(new BlockingPane(&window))
    {
        setObjectName(QLatin1String(Name));
        // A child widget is not filled by the backing store as a window is.
        dialog.setAutoFillBackground(true);
        // A sub-window: a child widget, and the end of its own tab chain.
        dialog.setParent(&window, Qt::SubWindow);
        // Hidden until asked: a child not hidden so shows with its window.
        dialog.hide();
        TakeTheDesktopsLook();
        dialog.installEventFilter(this);
        window.installEventFilter(this);
        QObject::connect(&dialog, &QWidget::windowTitleChanged, this, [this] { NameByTitle(); });
    }

    ~InsideWindow() override { delete pane; }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &dialog)
            return DialogEvent(event);
        if (watched == window && event->type() == QEvent::Close && dialog.isVisible()) {
            // The window waits on the dialog, as a window a modal dialog blocks does.
            event->ignore();
            return true;
        }
        if (watched == window && event->type() == QEvent::Resize) {
            pane->setGeometry(window->rect());
            Place();
        }
        return false;
    }

private:
    // A window takes the desktop's palette and font; a child would take the
    // game window's own (its green).
    void TakeTheDesktopsLook()
    {
        TakeTheDesktopsPalette();
        dialog.setFont(QApplication::font(&dialog));
    }

    void TakeTheDesktopsPalette()
    {
        // Every role set, or the window's would show through the unset ones.
        QPalette palette = QApplication::palette(&dialog);
        palette.setResolveMask(~QPalette::ResolveMask(0));
        dialog.setPalette(palette);
    }

    bool DialogEvent(QEvent* event)
    {
        switch (event->type()) {
        case QEvent::ApplicationPaletteChange:
            TakeTheDesktopsPalette();
            break;
        case QEvent::Show:
            if (!bar)
                Frame();
            NameByTitle();
            dragged = false;
            pane->setGeometry(window->rect());
            pane->show();
            pane->raise();
            dialog.raise();
            Place();
            TakeTheKeys();
            break;
        case QEvent::Hide:
            pane->hide();
            GiveTheKeysBack();
            break;
        case QEvent::Resize:
            if (bar) {
                bar->setGeometry(Border, Border, dialog.width() - 2 * Border, bar->height());
                Place();
            }
            break;
        case QEvent::Paint: {
            // Under the contents, which all lie inside the border.
            QPainter p(&dialog);
            p.setPen(dialog.palette().color(QPalette::Dark));
            p.drawRect(dialog.rect().adjusted(0, 0, -1, -1));
            break;
        }
        default:
            break;
        }
        return false;
    }

    // The title bar and the border round the contents, at the first showing,
    // when the contents are complete: a laid-out dialog (a message box) sizes
    // itself round its margins; placed contents move inside, and a fixed size
    // grows by the frame.
    void Frame()
    {
        bar = new DialogTitleBar(&dialog);
        QObject::connect(bar, &DialogTitleBar::MoveRequested, this, [this](QPoint topLeft) {
            dragged = true;
            MoveInside(topLeft);
        });
        const QMargins frame(Border, Border + bar->height(), Border, Border);
        if (dialog.layout()) {
            dialog.setContentsMargins(frame);
        } else {
            for (QWidget* child : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (child != bar && !child->isWindow())
                    child->move(child->pos() + QPoint(frame.left(), frame.top()));
            const QSize grown = dialog.size().grownBy(frame);
            if (dialog.minimumSize() == dialog.maximumSize())
                dialog.setFixedSize(grown);
            else
                dialog.resize(grown);
        }
        bar->setGeometry(Border, Border, dialog.width() - 2 * Border, bar->height());
        bar->show();
    }

    // Centred over the window, or where it was dragged; inside the window
    // either way, its title bar first if it cannot fit.
    void Place()
    {
        if (!window || !dialog.isVisible())
            return;
        if (dragged)
            MoveInside(dialog.pos());
        else
            MoveInside(QPoint((window->width() - dialog.width()) / 2, (window->height() - dialog.height()) / 2));
    }

    void MoveInside(QPoint topLeft)
    {
        const int x = qMax(0, qMin(topLeft.x(), window->width() - dialog.width()));
        const int y = qMax(0, qMin(topLeft.y(), window->height() - dialog.height()));
        dialog.move(x, y);
    }

    // Not a window any more, the dialog would go unnamed on the
    // accessibility bus: its title names it, unless it has a name of its own.
    void NameByTitle()
    {
        if (dialog.accessibleName().isEmpty() || dialog.accessibleName() == titleName) {
            titleName = dialog.windowTitle();
            dialog.setAccessibleName(titleName);
        }
    }

    void TakeTheKeys()
    {
        QWidget* had = window->focusWidget();
        if (had && (had == &dialog || dialog.isAncestorOf(had)))
            return;
        keysBefore = had;
        if (QWidget* first = FirstFocus(dialog))
            first->setFocus(Qt::ActiveWindowFocusReason);
        else
            dialog.setFocus(Qt::ActiveWindowFocusReason);
    }

    void GiveTheKeysBack()
    {
        QWidget* focus = window->focusWidget();
        if (focus && focus != &dialog && !dialog.isAncestorOf(focus))
            return;
        if (keysBefore && keysBefore->isVisible() && keysBefore->isEnabled())
            keysBefore->setFocus(Qt::ActiveWindowFocusReason);
        else if (focus)
            focus->clearFocus();
    }

    QDialog& dialog;
    QPointer<QWidget> window;
    QPointer<QWidget> pane;
    QPointer<QWidget> keysBefore;
    DialogTitleBar* bar = nullptr;
    QString titleName;
    bool dragged = false;
};

}  // namespace

void ShowInsideWindow(QDialog& dialog)
{
    QWidget* parent = dialog.parentWidget();
    if (!parent || dialog.findChild<QObject*>(QLatin1String(InsideWindow::Name), Qt::FindDirectChildrenOnly))
        return;
    new InsideWindow(dialog, *parent->window());
}
