/*
 * Answers the command line ahead of the game and yields the exit status, or nothing when the start
 * may go on. The order matters: a parse error or stray argument ends with 2 and the usage on
 * stderr, then help and version end with 0 on stdout, and only then are the displays tried, with 1
 * on failure. So help and version work without a graphical session. The texts follow the console's
 * language, with Qt's own error messages translated where their form is known.
 */
#include "CommandLine.h"

#include "ConsoleLanguage.h"
#include "DisplayCheck.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Joins the names in the order tried: X11 :0 and Wayland wayland-0 give "cannot open display :0 or
// Wayland display wayland-0".
QString CannotOpen(const QList<DisplayTried>& tried)
{
    QStringList names;
    for (const DisplayTried& display : tried) {
        if (display.kind == DisplayTried::X11)
            names << Say(QStringLiteral("display %1"), QStringLiteral("дисплей %1")).arg(display.name);
        else if (display.kind == DisplayTried::Wayland)
            names << Say(QStringLiteral("Wayland display %1"), QStringLiteral("дисплей Wayland %1")).arg(display.name);
        else
            names << Say(QStringLiteral("platform %1"), QStringLiteral("платформу %1")).arg(display.name);
    }
    return Say(QStringLiteral("ovilane: cannot open %1\n"), QStringLiteral("ovilane: не удаётся открыть %1\n"))
        .arg(names.join(Say(QStringLiteral(" or "), QStringLiteral(" или "))));
}

// Usage splits each text at its first double space, so the option part must not contain one.
struct OptionText {
    const char* english;  // the option as the usage shows it, two spaces, what it does
    const char* russian;
};

// The usage in both languages; the parser's own help text is English only.
QString Usage()
{
    static const OptionText options[] = {
        {"-h, --help  Show this help and exit.", "-h, --help  Показать эту справку и выйти."},
        {"-v, --version  Show the version and exit.", "-v, --version  Показать версию и выйти."},
        {"--platform <name>  Qt's window system plugin.", "--platform <имя>  Модуль оконной системы Qt."},
        {"--display <display>  The X display to open.", "--display <дисплей>  X-дисплей, на котором открыть окно."},
    };
    const bool russian = ConsoleInRussian();
    QString usage = russian ? QStringLiteral("Использование: ovilane [параметры]\n"
                                             "Ovilane — настольная игра для двух–пяти игроков, людей или компьютера,\n"
                                             "на поле десять на десять клеток. Настройки делаются в окне игры.\n\n"
                                             "Параметры:\n")
                            : QStringLiteral("Usage: ovilane [options]\n"
                                             "Ovilane, a board game for two to five players, people or the computer,\n"
                                             "on a board of ten by ten cells. Settings are made in the game window.\n\n"
                                             "Options:\n");
    for (const OptionText& o : options) {
        const QString line = QString::fromUtf8(russian ? o.russian : o.english);
        // The text is decoded first, so positions and padding count characters, not UTF-8 bytes.
        // For "-h, --help  Show" the gap is 10: the name is padded to 22 columns and the
        // description resumes at 12. A longer name is not cut, it only pushes its description
        // right.
        const qsizetype gap = line.indexOf(QLatin1String("  "));
        usage += QStringLiteral("  ") + line.left(gap).leftJustified(22) + line.mid(gap + 2) + QLatin1Char('\n');
    }
    return usage;
}

// The parser's complaint, in the console's language.
QString ParseError(const QCommandLineParser& parser)
{
    // Stray arguments are no error to Qt, so errorText() may be empty for them; they are looked at
    // first, and only the first is named.
    if (!parser.positionalArguments().isEmpty())
        return Say(QStringLiteral("Unexpected argument '%1'."), QStringLiteral("Лишний аргумент «%1».")).arg(parser.positionalArguments().first());
    const QString english = parser.errorText();
    if (!ConsoleInRussian())
        return english;
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.size() == 1)
        return QStringLiteral("Неизвестный параметр «%1».").arg(unknown.first());
    if (unknown.size() > 1)
        return QStringLiteral("Неизвестные параметры: «%1».").arg(unknown.join(QStringLiteral("», «")));
    // Otherwise a value is missing or not wanted: Qt names the option in quotes.
    const QString option = QRegularExpression(QStringLiteral("'(.*)'")).match(english).captured(1);
    if (english.startsWith(QLatin1String("Missing value")))
        return QStringLiteral("Нет значения после «%1».").arg(option);
    if (english.startsWith(QLatin1String("Unexpected value")))
        return QStringLiteral("Лишнее значение после «%1».").arg(option);
    // Wording that matches neither form is passed on in English, so the cause is still shown.
    return english;
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[])
{
    // The program name stays in the list, since parse() skips the first entry.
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
    // Declaring these only makes the parser accept them together with their value; without it,
    // "-platform xcb" would end as an unknown option with status 2.
    for (const char* name :
         {"platform", "display", "platformtheme", "session", "style", "stylesheet", "geometry", "qwindowgeometry"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));

    // parse() only reports, where process() would print and exit by itself and needs the
    // application object.
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        Print(stderr, QStringLiteral("ovilane: %1\n\n").arg(ParseError(parser)) + Usage());
        return 2;
    }
    // Asked before the version, so with both options given the usage wins.
    if (parser.isSet(help)) {
        Print(stdout, Usage());
        return 0;
    }
    if (parser.isSet(version)) {
        Print(stdout, QStringLiteral("ovilane " OVILANE_VERSION "\n"));
        return 0;
    }
    // No value means the start may go on. An empty list means there was no display to try, which
    // has its own message because CannotOpen would have nothing to name.
    if (const std::optional<QList<DisplayTried>> dead = DeadDisplays(argc, argv)) {
        if (dead->isEmpty())
            Print(stderr, Say(QStringLiteral("ovilane: needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set\n"),
                              QStringLiteral("ovilane: нужен графический сеанс: не заданы ни DISPLAY, ни WAYLAND_DISPLAY\n")));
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
