#include "WorkArea.h"

#include "Platform.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void FillWorkArea(QWidget& window)
{
    if (OnWayland()) {
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
        return;
    }
    // The frame is known only once the window manager has framed the
    // window; until then the client area takes the whole area.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize frame = window.frameGeometry().size() - window.geometry().size();
    window.move(area.topLeft());
    window.resize(area.size() - frame);
}
