#pragma once
// Workaround: Qt answers a display that is not there with a fatal error,
// an abort with a core file, after a warning for each platform it tried;
// in a Wayland session whose compositor is gone it warns about Wayland
// before it falls back to X. So the displays are asked before Qt is: this
// copies Qt's order of platforms (private to QGuiApplication: -platform,
// then QT_QPA_PLATFORM, then Wayland before X in a Wayland session) and
// connects to the X server as Qt's xcb plugin does. Qt 6.4 ends a failed start so, and no release is known
// to end it with a message and an error status, so there is no version to
// gate on: this can go once one does, and on moving to a newer Qt the order
// is to be checked against QGuiApplicationPrivate::createPlatformIntegration.

#include <QList>
#include <QString>

#include <optional>

// One window system that Qt would try.
struct DisplayTried {
    enum Kind { X11, Wayland, OtherPlatform } kind;
    QString name;  // the X display, the Wayland display, or the platform plugin
};

// Nothing when one of the displays answers, and QT_QPA_PLATFORM then names
// the first that does if Qt would have tried a dead one before it.
// Otherwise the displays tried, in Qt's order; none at all when there is no
// graphical session (neither DISPLAY, nor --display, nor WAYLAND_DISPLAY).
std::optional<QList<DisplayTried>> DeadDisplays(int argc, char* argv[]);

// What Qt will try, whether or not it answers.
QList<DisplayTried> DisplaysToTry(int argc, char* argv[]);

// From here until EndPlatformGuard(), a platform that fails all the same
// (it went away, or its plugin is missing) ends the program with line on
// stderr and status 1 instead of Qt's abort. Qt's other messages meanwhile
// come out once the guard ends.
void GuardPlatformStart(const QString& line);
void EndPlatformGuard();
