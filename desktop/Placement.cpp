/*
 * Answers from Qt's platform name; the prefix also catches names like wayland-egl.
 */
#include "Placement.h"

#include <QGuiApplication>

bool PlacesOwnWindows()
{
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
