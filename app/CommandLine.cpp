#include "CommandLine.h"

#include "DisplayCheck.h"
#include "Language.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QStringList>

#include <cstdio>

namespace {

// The text in the user's language, marked for the catalogues with
// QT_TRANSLATE_NOOP("CommandLine", ...).
QString Say(const char* source)
{
    return ConsoleText("CommandLine", source);
}

void Print(std::FILE* stream, const QString& text)
{
    // Qt writes UTF-8 on every Unix; so does this.
    std::fputs(text.toUtf8().constData(), stream);
    std::fflush(stream);
}

QString CannotOpen(const QList<DisplayTried>& tried)
{
    QStringList names;
    for (const DisplayTried& display : tried) {
        if (display.kind == DisplayTried::X11)
            names << Say(QT_TRANSLATE_NOOP("CommandLine", "display %1")).arg(display.name);
        else if (display.kind == DisplayTried::Wayland)
            names << Say(QT_TRANSLATE_NOOP("CommandLine", "Wayland display %1")).arg(display.name);
        else
            names << Say(QT_TRANSLATE_NOOP("CommandLine", "platform %1")).arg(display.name);
    }
    return Say(QT_TRANSLATE_NOOP("CommandLine", "ovilane: cannot open %1\n"))
        .arg(names.join(Say(QT_TRANSLATE_NOOP("CommandLine", " or "))));
}

// The usage; the parser's own help text would come from Qt's catalogues,
// which are not loaded before the application exists.
QString Usage()
{
    // Each option as the usage shows it, two spaces, what it does.
    static const char* const options[] = {
        QT_TRANSLATE_NOOP("CommandLine", "-h, --help  Show this help and exit."),
        QT_TRANSLATE_NOOP("CommandLine", "-v, --version  Show the version and exit."),
        QT_TRANSLATE_NOOP("CommandLine", "--platform <name>  Qt's window system plugin."),
        QT_TRANSLATE_NOOP("CommandLine", "--display <display>  The X display to open."),
    };
    QString usage = Say(QT_TRANSLATE_NOOP("CommandLine",
                                          "Usage: ovilane [options]\n"
                                          "Ovilane, a board game for two to five players, people or the computer,\n"
                                          "on a board of ten by ten cells. Settings are made in the game window.\n\n"
                                          "Options:\n"));
    for (const char* option : options) {
        const QString line = Say(option);
        const qsizetype gap = line.indexOf(QLatin1String("  "));
        usage += QStringLiteral("  ") + line.left(gap).leftJustified(22) + line.mid(gap + 2) + QLatin1Char('\n');
    }
    return usage;
}

QString Quoted(const QString& name)
{
    return Say(QT_TRANSLATE_NOOP("CommandLine", "'%1'")).arg(name);
}

// The parser's complaint, in the user's language.
QString ParseError(const QCommandLineParser& parser)
{
    if (!parser.positionalArguments().isEmpty())
        return Say(QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument %1.")).arg(Quoted(parser.positionalArguments().first()));
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.size() == 1)
        return Say(QT_TRANSLATE_NOOP("CommandLine", "Unknown option %1.")).arg(Quoted(unknown.first()));
    if (unknown.size() > 1) {
        QStringList quoted;
        for (const QString& name : unknown)
            quoted << Quoted(name);
        return Say(QT_TRANSLATE_NOOP("CommandLine", "Unknown options: %1.")).arg(quoted.join(QStringLiteral(", ")));
    }
    // Otherwise a value is missing or not wanted: Qt's own English names
    // the option in quotes.
    const QString english = parser.errorText();
    const QString option = QRegularExpression(QStringLiteral("'(.*)'")).match(english).captured(1);
    if (english.startsWith(QLatin1String("Missing value")))
        return Say(QT_TRANSLATE_NOOP("CommandLine", "Missing value after %1.")).arg(Quoted(option));
    if (english.startsWith(QLatin1String("Unexpected value")))
        return Say(QT_TRANSLATE_NOOP("CommandLine", "Unexpected value after %1.")).arg(Quoted(option));
    return english;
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
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    // Passed on to Qt, which takes them out of argv itself: the two that
    // choose where the window opens, and the rest of Qt's options with a
    // value that a desktop may give (a restored session, a style).
    parser.addOptions({help, version});
    for (const char* name :
         {"platform", "display", "platformtheme", "session", "style", "stylesheet", "geometry", "qwindowgeometry"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));

    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        Print(stderr, QStringLiteral("ovilane: %1\n\n").arg(ParseError(parser)) + Usage());
        return 2;
    }
    if (parser.isSet(help)) {
        Print(stdout, Usage());
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("ovilane " OVILANE_VERSION "\n"));
        return 0;
    }
    if (const std::optional<QList<DisplayTried>> dead = DeadDisplays(argc, argv)) {
        if (dead->isEmpty())
            Print(stderr, Say(QT_TRANSLATE_NOOP("CommandLine",
                                                "ovilane: needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set\n")));
        else
            Print(stderr, CannotOpen(*dead));
        return 1;
    }
    return std::nullopt;
}

QString CannotOpenLine(int argc, char* argv[])
{
    return CannotOpen(DisplaysToTry(argc, argv));
}
