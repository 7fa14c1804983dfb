#include "Cursors.h"

#include "Platform.h"

#include <QEvent>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <optional>

QCursor CursorFor(const QPixmap& art, QPoint hotSpot)
{
    const qreal scale = OnX11() ? art.devicePixelRatio() : 1;
    return QCursor(art, qRound(hotSpot.x() * scale), qRound(hotSpot.y() * scale));
}

namespace {

// Qt follows the pointer from the window system's events on the window,
// and sends the widgets a synthetic enter as a window shows, at
// QCursor::pos(). On Wayland a client learns no global position: that is
// 0, 0 until the pointer moves, so the widget at the window's corner (the
// board) is taken to be under the pointer, and its cursor shows over the
// whole window. Here the pointer is where the window system last said, and
// the window shows the child's cursor exactly while it is over the child.
class CursorKeeper : public QObject {
public:
    explicit CursorKeeper(QWidget& child) : QObject(&child), child(child)
    {
        child.installEventFilter(this);
        child.window()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QWidget* window = child.window();
        if (watched == &child && event->type() == QEvent::CursorChange)
            Correct();
        if (watched == window
            && (event->type() == QEvent::Show || event->type() == QEvent::WindowStateChange
                || event->type() == QEvent::Resize)) {
            Watch();
            Correct();
        }
        if (watched == watchedHandle && event->spontaneous()) {
            switch (event->type()) {
            case QEvent::Enter:
                pointer = static_cast<QEnterEvent*>(event)->position().toPoint();
                // After Qt has taken the enter, which leaves the cursor as it was
                // over the window's own area.
                QTimer::singleShot(0, this, [this] { Correct(); });
                break;
            case QEvent::MouseMove:
            case QEvent::MouseButtonPress: {
                const bool wasOver = PointerOverChild();
                pointer = static_cast<QMouseEvent*>(event)->position().toPoint();
                // Qt, which took the pointer to be over the child all along,
                // sends it no enter now that it is.
                if (PointerOverChild() != wasOver)
                    Correct();
                break;
            }
            case QEvent::Leave:
                pointer.reset();
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    void Watch()
    {
        QWindow* handle = child.window()->windowHandle();
        if (!handle || handle == watchedHandle)
            return;
        watchedHandle = handle;
        handle->installEventFilter(this);
    }

    bool PointerOverChild() const
    {
        // Before the window system has said anything, only X11's position can be trusted.
        if (!pointer)
            return !OnWayland() && child.underMouse();
        const QWidget* window = child.window();
        return child.isVisible() && QRect(child.mapTo(window, QPoint(0, 0)), child.size()).contains(*pointer);
    }

    void Correct()
    {
        QWidget* window = child.window();
        if (window->windowHandle())
            window->windowHandle()->setCursor(PointerOverChild() ? child.cursor() : window->cursor());
    }

    QWidget& child;
    QPointer<QWindow> watchedHandle;
    std::optional<QPoint> pointer;  // in the window, while it is inside
};

}  // namespace

void KeepCursorInside(QWidget& child)
{
    new CursorKeeper(child);
}
