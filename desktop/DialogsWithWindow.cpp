#include "DialogsWithWindow.h"

#include "Platform.h"

#include <QChildEvent>
#include <QDialog>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

namespace {

// Workaround. Symptom: under X window managers that minimise a dialog
// whatever its hints say (openbox offers it in every frame's menu, and
// minimises a transient dialog with its window), the dialog stays out of
// sight once the window is back, and the window it blocks takes no input:
// Qt maps a window again only when it had asked for the minimised state
// itself. Seen with Qt 6.4 (Debian 12) on xcb; no Qt version is known that
// maps such a dialog again, so nothing gates it on one. Not needed on
// Wayland, where dialogs show inside the window. It can go once a dialog
// minimised by the window manager comes back with its window without it
// (tests/endtoend/desktop.py minimises one both ways).
class KeptDialogs : public QObject {
public:
    explicit KeptDialogs(QWidget& window) : QObject(&window), window(window)
    {
        window.installEventFilter(this);
        // Qt hands the activation of a window that a dialog blocks on to
        // that dialog, so the window's own activation may never come; the
        // focus reaching it does.
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
            if (focused && focused == this->window.windowHandle())
                BringBackAll();
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window) {
            // Each dialog is watched from its first showing, when it is polished.
            if (event->type() == QEvent::ChildPolished)
                if (auto* dialog = qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child()))
                    dialog->installEventFilter(this);
            // The window is back: a dialog minimised with it comes back too.
            if (event->type() == QEvent::WindowStateChange && !window.isMinimized())
                BringBackAll();
            return false;
        }
        // Minimised on its own while the user is at the window, which it
        // blocks: nothing would bring it back, so it comes back at once.
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && event->type() == QEvent::WindowStateChange && dialog->isMinimized()
            && QGuiApplication::focusWindow() == window.windowHandle())
            QTimer::singleShot(0, dialog, [dialog] { BringBack(*dialog); });
        return false;
    }

private:
    void BringBackAll()
    {
        for (QDialog* dialog : window.findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
            BringBack(*dialog);
    }

    static void BringBack(QDialog& dialog)
    {
        if (!dialog.isVisible() || !dialog.isMinimized())
            return;
        dialog.hide();
        dialog.setWindowState(dialog.windowState() & ~Qt::WindowMinimized);
        dialog.show();
        dialog.raise();
        dialog.activateWindow();
    }

    QWidget& window;
};

}  // namespace

void KeepDialogsWithWindow(QWidget& window)
{
    if (!OnWayland())
        new KeptDialogs(window);
}
