#include "Platform.h"

#include <QGuiApplication>

bool OnWayland()
{
    // "wayland", or "wayland-egl" and the like when named with its integration.
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool OnX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

void PrepareWindowSystem()
{
    // The board changes a cell or two at a time, twenty-odd times a second
    // while a person thinks: such small pictures cost the X server less sent
    // with their request than through shared memory, which Qt follows with
    // a round trip before it paints there again. A choice, not a fault: it
    // holds for every Qt, and a value set outside wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}
