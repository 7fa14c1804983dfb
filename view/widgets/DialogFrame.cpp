#include "DialogFrame.h"

#include <QWidget>

void GiveCloseButtonOnly(QWidget& dialog)
{
    // The customised hints go out as the window type and the Motif hints
    // that X window managers read; without CustomizeWindowHint Qt adds the
    // buttons of its own choice.
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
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
