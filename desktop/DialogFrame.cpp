#include "DialogFrame.h"

#include "DialogInsideWindow.h"
#include "Platform.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace {

// Puts the dialog's frame, not just its client area, in the middle of the
// screen at each showing, and again once the window manager has framed it
// with a frame other than the one it was centred by.
class ScreenCentred : public QObject {
public:
    explicit ScreenCentred(QDialog& dialog) : QObject(&dialog), dialog(dialog) { dialog.installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &dialog)
            return false;
        if (event->type() == QEvent::Show && !event->spontaneous())
            Centre();
        // By its activation the window manager has framed the dialog.
        if (event->type() == QEvent::ActivationChange && dialog.isActiveWindow() && FrameMargins() != centredBy)
            Centre();
        return false;
    }

private:
    QMargins FrameMargins() const
    {
        // The window manager frames the dialog only after its first showing;
        // until then the main window's frame, from the same window manager,
        // stands for its own.
        QWindow* own = dialog.windowHandle();
        if (own && !own->frameMargins().isNull())
            return own->frameMargins();
        const QWidget* owner = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
        return owner && owner->windowHandle() ? owner->windowHandle()->frameMargins() : QMargins();
    }

    void Centre()
    {
        QScreen* screen = dialog.parentWidget() ? dialog.parentWidget()->screen() : dialog.screen();
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        if (!screen)
            return;
        // The client area is placed: a move would place the frame if its
        // size is known, the client area if not.
        centredBy = FrameMargins();
        QRect frame = dialog.geometry().marginsAdded(centredBy);
        frame.moveCenter(screen->geometry().center());
        dialog.setGeometry(frame.marginsRemoved(centredBy));
    }

    QDialog& dialog;
    QMargins centredBy;  // the frame the dialog was last centred with
};

}  // namespace

void DialogWithCloseOnly(QDialog& dialog, DialogPlace place)
{
    if (OnWayland() && dialog.parentWidget()) {
        ShowInsideWindow(dialog);
        return;
    }
    // The customised hints go out as the window type and the Motif hints
    // that X window managers read; without CustomizeWindowHint Qt adds the
    // buttons of its own choice.
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    if (place == DialogPlace::ScreenCentre)
        new ScreenCentred(dialog);
}
