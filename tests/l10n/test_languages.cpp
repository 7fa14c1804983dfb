// The program in the user's language: under each locale of the table, what
// the window and the settings show, what the accessibility tree says, the
// quit question and an announcement (written by the probe, started as the
// program would be), and the command line's help.

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>

namespace {
// Cyrillic letters anywhere in a text.
const QRegularExpression Cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

QProcessEnvironment Bare(const QStringList& settings)
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_ACCESSIBILITY"), QStringLiteral("1"));
    // The sanitizer build's options reach the programs.
    const QProcessEnvironment here = QProcessEnvironment::systemEnvironment();
    for (const QString& key : here.keys())
        if (key.endsWith(QLatin1String("SAN_OPTIONS")))
            env.insert(key, here.value(key));
    for (const QString& s : settings)
        env.insert(s.section(QLatin1Char('='), 0, 0), s.section(QLatin1Char('='), 1));
    return env;
}

QString Run(const QString& program, const QStringList& arguments, const QStringList& settings)
{
    QProcess process;
    process.setProcessEnvironment(Bare(settings));
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        qWarning("%s did not end", qPrintable(program));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    if (process.exitCode() != 0)
        qWarning("%s ended with %d: %s", qPrintable(program), process.exitCode(), qPrintable(err));
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The probe's lines of one kind.
QStringList Lines(const QString& output, const QString& kind)
{
    QStringList texts;
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (line.section(QLatin1Char('\t'), 0, 0) == kind)
            texts << line.section(QLatin1Char('\t'), 1);
    return texts;
}
}  // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void wordsFollowTheLocale_data();
    void wordsFollowTheLocale();
};

void TestLanguages::wordsFollowTheLocale_data()
{
    QTest::addColumn<QStringList>("settings");
    QTest::addColumn<bool>("russian");
    QTest::newRow("ru_RU.UTF-8") << QStringList{QStringLiteral("LANG=ru_RU.UTF-8")} << true;
    QTest::newRow("C.UTF-8") << QStringList{QStringLiteral("LANG=C.UTF-8")} << false;
    QTest::newRow("en_US.UTF-8") << QStringList{QStringLiteral("LANG=en_US.UTF-8")} << false;
    QTest::newRow("de_DE.UTF-8") << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << false;
    QTest::newRow("LANGUAGE=ru, LANG=C.UTF-8")
        << QStringList{QStringLiteral("LANGUAGE=ru"), QStringLiteral("LANG=C.UTF-8")} << true;
    // LC_ALL before LC_MESSAGES before LANG.
    QTest::newRow("LC_ALL=C.UTF-8 over LANG=ru_RU.UTF-8")
        << QStringList{QStringLiteral("LANG=ru_RU.UTF-8"), QStringLiteral("LC_ALL=C.UTF-8")} << false;
    QTest::newRow("LC_MESSAGES=ru_RU.UTF-8 over LANG=en_US.UTF-8")
        << QStringList{QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LC_MESSAGES=ru_RU.UTF-8")} << true;
    // The first language of the list that has a catalogue.
    QTest::newRow("LANGUAGE=de:ru, LANG=de_DE.UTF-8")
        << QStringList{QStringLiteral("LANGUAGE=de:ru"), QStringLiteral("LANG=de_DE.UTF-8")} << true;
}

void TestLanguages::wordsFollowTheLocale()
{
    QFETCH(QStringList, settings);
    QFETCH(bool, russian);
    const QString probe = Run(QStringLiteral(OVILANE_WORDS_PROBE), {}, settings);
    const QStringList widgets = Lines(probe, QStringLiteral("widget"));
    const QStringList access = Lines(probe, QStringLiteral("access"));
    // The question, then its buttons in order of their text.
    QStringList box = Lines(probe, QStringLiteral("box"));
    if (box.size() > 1)
        std::sort(box.begin() + 1, box.end());
    const QStringList news = Lines(probe, QStringLiteral("news"));
    const QString help = Run(QStringLiteral(OVILANE_PROGRAM), {QStringLiteral("--help")}, settings);

    // Every kind was written, the statistics lines among the widgets.
    QVERIFY(!widgets.isEmpty());
    QVERIFY(access.size() > 100);
    QCOMPARE(news.size(), 2);
    QVERIFY(!help.isEmpty());

    if (russian) {
        for (const char* text : {"Играют", "Счёт", "Настройка", "Подсказка", "Настройка игроков", "Поведение",
                                 "Выносить проигравших с поля?", "Осторожное", "Нормальное", "Агрессивное",
                                 "Новая игра", "Продолжить"})
            QVERIFY2(widgets.contains(QString::fromUtf8(text)), text);
        QVERIFY(widgets.filter(QRegularExpression(QStringLiteral("^Рассмотрено \\d+ ходов$"))).size() == 1);
        QVERIFY(widgets.filter(QRegularExpression(QStringLiteral("^Лучших вариантов: \\d+ шт\\.$"))).size() == 1);
        for (const char* text : {"Доска", "А2: пусто", "А1: фиолетовая фишка", "К10: зелёная фишка", "Нажать", "Игрок 1, синие",
                                 "Игрок 1: человек", "Поведение игрока 5"})
            QVERIFY2(access.contains(QString::fromUtf8(text)), text);
        QCOMPARE(box, (QStringList{QStringLiteral("Желаете выйти из программы?"), QStringLiteral("Да"),
                                   QStringLiteral("Отмена")}));
        QCOMPARE(news, (QStringList{QStringLiteral("Красные: копия Б2–В3, взяли 2"), QStringLiteral("Ходят Синие")}));
        QVERIFY(help.startsWith(QStringLiteral("Использование: ovilane [параметры]\n")));
    } else {
        for (const char* text : {"Playing", "Score", "Settings", "Hint", "Player settings", "Behaviour",
                                 "Take the losers off the board?", "Cautious", "Normal", "Aggressive", "New game",
                                 "Continue"})
            QVERIFY2(widgets.contains(QString::fromUtf8(text)), text);
        QVERIFY(widgets.filter(QRegularExpression(QStringLiteral("^\\d+ moves? considered$"))).size() == 1);
        QVERIFY(widgets.filter(QRegularExpression(QStringLiteral("^\\d+ best-rated moves?$"))).size() == 1);
        for (const char* text : {"Board", "A2: empty", "A1: purple piece", "J10: green piece", "Press", "Player 1, blue",
                                 "Player 1: person", "Player 5 behaviour"})
            QVERIFY2(access.contains(QString::fromUtf8(text)), text);
        QCOMPARE(box, (QStringList{QStringLiteral("Do you want to quit the game?"), QStringLiteral("Cancel"),
                                   QStringLiteral("Yes")}));
        QCOMPARE(news, (QStringList{QStringLiteral("Red: copy B2–C3, took 2"), QStringLiteral("Blue to move")}));
        QVERIFY(help.startsWith(QStringLiteral("Usage: ovilane [options]\n")));
        // Not one Cyrillic letter anywhere.
        const QStringList* all[] = {&widgets, &access, &box, &news};
        for (const QStringList* texts : all)
            for (const QString& text : *texts)
                QVERIFY2(!text.contains(Cyrillic), qPrintable(text));
        QVERIFY2(!help.contains(Cyrillic), qPrintable(help));
    }
}

QTEST_GUILESS_MAIN(TestLanguages)
#include "test_languages.moc"
