#include "CommandLine.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

namespace {
void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// Without an application object Qt names the program "<executable_name>".
QString Usage(const QCommandLineParser& parser)
{
    return QStringLiteral("Usage: ovilane [options]\n") + parser.helpText().section(QLatin1Char('\n'), 1);
}
} // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // Qt's own options are written with one dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Ovilane, a board game for two to five players, people or the computer,\n"
        "on a board of ten by ten cells. Settings are made in the game window."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    // Passed on to Qt, which takes them out of argv itself: the two that
    // choose where the window opens, and the rest of Qt's options with a
    // value that a desktop may give (a restored session, a style).
    QCommandLineOption platform(QStringLiteral("platform"), QStringLiteral("Qt's window system plugin."),
                                QStringLiteral("name"));
    QCommandLineOption display(QStringLiteral("display"), QStringLiteral("The X display to open."),
                               QStringLiteral("display"));
    parser.addOptions({help, version, platform, display});
    for (const char* name : {"platformtheme", "session", "style", "stylesheet", "geometry", "qwindowgeometry"}) {
        QCommandLineOption qtOption(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        qtOption.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qtOption);
    }

    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        const QString error = parser.positionalArguments().isEmpty()
                                  ? parser.errorText()
                                  : QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
        Print(stderr, QStringLiteral("ovilane: %1\n\n").arg(error) + Usage(parser));
        return 2;
    }
    if (parser.isSet(help)) {
        Print(stdout, Usage(parser));
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("ovilane " OVILANE_VERSION "\n"));
        return 0;
    }
    // Qt would abort with a core dump here.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !parser.isSet(platform) && !parser.isSet(display)) {
        Print(stderr, QStringLiteral("ovilane: needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set\n"));
        return 1;
    }
    return std::nullopt;
}
