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
