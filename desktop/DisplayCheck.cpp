#include "DisplayCheck.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <xcb/xcb.h>

namespace {

struct Platform {
    QString request;  // as given, options included: "xcb", "wayland:option"
    QString name;  // the plugin: "xcb", "wayland", "offscreen"
    bool x11() const { return name == QLatin1String("xcb"); }
    bool wayland() const { return name.startsWith(QLatin1String("wayland")); }
};

// The value after -name or --name, as Qt itself reads it; the last one wins.
QString ArgumentValue(int argc, char* argv[], const char* name)
{
    QString value;
    const QByteArray single = QByteArray("-") + name, twin = QByteArray("--") + name;
    for (int i = 1; i + 1 < argc; ++i)
        if (single == argv[i] || twin == argv[i])
            value = QString::fromLocal8Bit(argv[++i]);
    return value;
}

QString Environment(const char* name)
{
    return qEnvironmentVariable(name);
}

// Qt's order: the command line, then QT_QPA_PLATFORM, then Wayland before X
// in a Wayland session.
QList<Platform> Platforms(int argc, char* argv[], bool& fromCommandLine)
{
    QString specs = ArgumentValue(argc, argv, "platform");
    fromCommandLine = !specs.isEmpty();
    if (specs.isEmpty())
        specs = Environment("QT_QPA_PLATFORM");
    if (specs.isEmpty())
        specs = !Environment("WAYLAND_DISPLAY").isEmpty() || Environment("XDG_SESSION_TYPE") == QLatin1String("wayland")
                    ? QStringLiteral("wayland;xcb")
                    : QStringLiteral("xcb");
    QList<Platform> platforms;
    for (const QString& request : specs.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        platforms.append({request, request.section(QLatin1Char(':'), 0, 0)});
    return platforms;
}

QString XDisplayName(int argc, char* argv[])
{
    const QString given = ArgumentValue(argc, argv, "display");
    return given.isEmpty() ? Environment("DISPLAY") : given;
}

QString WaylandDisplayName()
{
    const QString name = Environment("WAYLAND_DISPLAY");
    return name.isEmpty() ? QStringLiteral("wayland-0") : name;
}

// A full connection, as the xcb plugin makes it: the server's answer, its
// access control included.
bool XAnswers(const QString& display)
{
    if (display.isEmpty())
        return false;
    xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

// The compositor's socket, found as libwayland finds it.
bool WaylandAnswers()
{
    if (!Environment("WAYLAND_SOCKET").isEmpty())
        return true;
    QString path = WaylandDisplayName();
    if (!path.startsWith(QLatin1Char('/'))) {
        const QString runtime = Environment("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        path = runtime + QLatin1Char('/') + path;
    }
    const QByteArray local = path.toLocal8Bit();
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (local.size() >= int(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, local.constData(), local.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool answers = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return answers;
}

// Only the displays are asked; any other platform is left to Qt.
bool Answers(const Platform& platform, int argc, char* argv[])
{
    if (platform.x11())
        return XAnswers(XDisplayName(argc, argv));
    if (platform.wayland())
        return WaylandAnswers();
    return true;
}

QList<DisplayTried> Tried(const QList<Platform>& platforms, int argc, char* argv[])
{
    QList<DisplayTried> tried;
    for (const Platform& p : platforms) {
        if (p.x11())
            tried.append({DisplayTried::X11, XDisplayName(argc, argv)});
        else if (p.wayland())
            tried.append({DisplayTried::Wayland, WaylandDisplayName()});
        else
            tried.append({DisplayTried::OtherPlatform, p.name});
    }
    return tried;
}

// What the guard says, and what Qt said meanwhile.
QString guardLine;
QList<std::pair<QtMsgType, QString>> heldMessages;
QtMessageHandler previousHandler = nullptr;

void GuardHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fputs(guardLine.toUtf8().constData(), stderr);
        std::fflush(stderr);
        // No abort, no core, and nothing of a half-built application run
        // at exit.
        std::_Exit(1);
    }
    Q_UNUSED(context);
    heldMessages.append({type, message});
}

} // namespace

std::optional<QList<DisplayTried>> DeadDisplays(int argc, char* argv[])
{
    bool fromCommandLine = false;
    const QList<Platform> platforms = Platforms(argc, argv, fromCommandLine);
    for (qsizetype i = 0; i < platforms.size(); ++i) {
        if (!Answers(platforms[i], argc, argv))
            continue;
        // Qt would first try the dead ones, with a warning for each.
        if (i > 0 && !fromCommandLine)
            qputenv("QT_QPA_PLATFORM", platforms[i].request.toLocal8Bit());
        return std::nullopt;
    }
    if (XDisplayName(argc, argv).isEmpty() && Environment("WAYLAND_DISPLAY").isEmpty())
        return QList<DisplayTried>();
    return Tried(platforms, argc, argv);
}

QList<DisplayTried> DisplaysToTry(int argc, char* argv[])
{
    bool fromCommandLine = false;
    return Tried(Platforms(argc, argv, fromCommandLine), argc, argv);
}

void GuardPlatformStart(const QString& line)
{
    guardLine = line;
    previousHandler = qInstallMessageHandler(GuardHandler);
}

void EndPlatformGuard()
{
    qInstallMessageHandler(previousHandler);
    const QMessageLogContext context;
    for (const auto& [type, message] : std::as_const(heldMessages))
        qt_message_output(type, context, message);
    heldMessages.clear();
}
