#include "HiddenWindows.h"

#include "Platform.h"
#include "QtFaults.h"

#include <QTimer>
#include <QWidget>

namespace {

// Far longer than the frame thread takes to answer one frame.
constexpr int SettleMs = 1000;

}  // namespace

void DeleteHiddenWindow(QWidget* window)
{
    if (!OnWayland() || !FreesFrameCallbackTwice()) {
        delete window;
        return;
    }
    QTimer::singleShot(SettleMs, window, [window] { delete window; });
}
