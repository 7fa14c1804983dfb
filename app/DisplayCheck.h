#pragma once
// Whether the window system the game would open its window on answers,
// asked before Qt is: Qt's own answer to a display that is not there is an
// abort with a core file.

#include <QString>

#include <optional>

// Resolves the platforms as Qt does (-platform, QT_QPA_PLATFORM, then a
// Wayland session before X) and tries each display in turn. The line to
// print when none answers; otherwise nothing, and QT_QPA_PLATFORM names the
// first that answers if Qt would have tried a dead one before it.
std::optional<QString> CheckDisplay(int argc, char* argv[]);

// From here until EndPlatformGuard(), a platform that fails all the same
// (it went away, or its plugin is missing) ends the program with the line
// of CheckDisplay and status 1 instead of Qt's abort. Qt's other messages
// meanwhile come out once the guard ends.
void GuardPlatformStart(int argc, char* argv[]);
void EndPlatformGuard();
