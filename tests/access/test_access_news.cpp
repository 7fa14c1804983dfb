// What is announced and at what pace: each move in one line, lines that come
// while one is spoken said together with moves in short, a hand-over
// overtaken by its move left out, and eliminations and the winner never.

#include "AccessText.h"
#include "BoardAccessNews.h"
#include "Waits.h"

#include <QSignalSpy>
#include <QtTest>

using Kind = BoardAccessNews::Kind;
using Item = BoardAccessNews::Item;
// QTest columns and QFETCH carry values through QVariant, so both types are declared to the
// meta-type system here, at global scope, ahead of the tests that use them.
Q_DECLARE_METATYPE(PlayedMove)
Q_DECLARE_METATYPE(QList<BoardAccessNews::Item>)

namespace {
// A move of the player that takes `taken` pieces (where they lie is not said).
PlayedMove Played(int player, CellPoint from, CellPoint to, MoveKind kind, int taken)
{
    PlayedMove m{player, {from, to}, kind, {}};
    for (int i = 0; i < taken; ++i)
        m.captures.Add(CellAtIndex(i));
    return m;
}
Item MoveItem(int player, CellPoint from, CellPoint to, MoveKind kind, int taken)
{
    const PlayedMove m = Played(player, from, to, kind, taken);
    return {Kind::Move, MoveText(m), MoveBrief(m)};
}
Item Event(const char* text) { return {Kind::Event, QString::fromUtf8(text), {}}; }
Item HandOver(int player) { return {Kind::HandOver, HandOverText(player), {}}; }

// Takes the first argument of each recorded signal, so the index in the result is the order of
// speaking.
QStringList Lines(const QSignalSpy& said)
{
    QStringList lines;
    for (const QList<QVariant>& line : said)
        lines << line.at(0).toString();
    return lines;
}
}  // namespace

class TestAccessNews : public QObject {
    Q_OBJECT
private slots:
    void aMoveInOneLine_data()
    {
        QTest::addColumn<PlayedMove>("move");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("brief");
        QTest::newRow("a copy that takes two") << Played(2, {2, 2}, {3, 3}, MoveKind::Copy, 2)
                                               << "Красные: копия Б2–В3, взяли 2" << "Красные В3, взяли 2";
        QTest::newRow("a jump that takes none") << Played(1, {1, 1}, {3, 1}, MoveKind::Jump, 0)
                                                << "Синие: прыжок А1–В1" << "Синие В1";
        QTest::newRow("column К, row 10") << Played(5, {10, 8}, {10, 10}, MoveKind::Jump, 1)
                                          << "Жёлтые: прыжок К8–К10, взяли 1" << "Жёлтые К10, взяли 1";
    }

    void aMoveInOneLine()
    {
        QFETCH(PlayedMove, move);
        QFETCH(QString, full);
        QFETCH(QString, brief);
        QCOMPARE(MoveText(move), full);
        QCOMPARE(MoveBrief(move), brief);
    }

    void linesThatWaitedAreMerged_data()
    {
        QTest::addColumn<QList<Item>>("items");
        QTest::addColumn<QString>("line");
        QTest::newRow("one move, in full") << QList<Item>{MoveItem(2, {2, 2}, {3, 3}, MoveKind::Copy, 2)}
                                           << "Красные: копия Б2–В3, взяли 2";
        QTest::newRow("the computers' moves, then the hand-over")
            << QList<Item>{MoveItem(2, {2, 2}, {3, 3}, MoveKind::Copy, 2), MoveItem(3, {5, 5}, {7, 5}, MoveKind::Jump, 0),
                           HandOver(1)}
            << "Красные В3, взяли 2. Фиолетовые Ж5. Ходят Синие";
        QTest::newRow("an elimination in its place, in full")
            << QList<Item>{MoveItem(2, {2, 2}, {3, 3}, MoveKind::Copy, 1), Event("Синие разбиты!"),
                           Event("Победили Красные!")}
            << "Красные В3, взяли 1. Синие разбиты! Победили Красные!";
        QTest::newRow("more moves than four computers make, counted")
            << QList<Item>{MoveItem(2, {2, 2}, {3, 3}, MoveKind::Copy, 1), MoveItem(3, {5, 5}, {7, 5}, MoveKind::Jump, 0),
                           MoveItem(4, {1, 9}, {1, 8}, MoveKind::Copy, 0), MoveItem(5, {9, 9}, {9, 8}, MoveKind::Copy, 2),
                           MoveItem(2, {3, 3}, {3, 4}, MoveKind::Copy, 0), Event("Синие разбиты!")}
            << "Ходов: 5. Синие разбиты!";
        // Two short runs around an elimination make a long line all the same.
        QTest::newRow("more moves than four around an elimination, each run counted")
            << QList<Item>{MoveItem(2, {2, 2}, {3, 3}, MoveKind::Copy, 1), MoveItem(3, {5, 5}, {7, 5}, MoveKind::Jump, 0),
                           MoveItem(4, {1, 9}, {1, 8}, MoveKind::Copy, 0), Event("Жёлтые разбиты!"),
                           MoveItem(5, {9, 9}, {9, 8}, MoveKind::Copy, 2), MoveItem(2, {3, 3}, {3, 4}, MoveKind::Copy, 0)}
            << "Ходов: 3. Жёлтые разбиты! Ходов: 2";
    }

    void linesThatWaitedAreMerged()
    {
        QFETCH(QList<Item>, items);
        QFETCH(QString, line);
        QCOMPARE(BoardAccessNews::Merge(items), line);
    }

    void linesComeAtThePaceOfSpeech()
    {
        BoardAccessNews news;
        QSignalSpy said(&news, &BoardAccessNews::Said);
        // The first is said at once; what comes while it is spoken waits.
        news.Post(MoveItem(1, {1, 1}, {2, 2}, MoveKind::Copy, 0));
        QCOMPARE(Lines(said), QStringList{"Синие: копия А1–Б2"});
        news.Post(MoveItem(2, {9, 9}, {9, 7}, MoveKind::Jump, 0));
        news.Post(Event("Зелёные закрыты!"));
        news.Post(MoveItem(3, {5, 5}, {5, 6}, MoveKind::Copy, 3));
        QCOMPARE(said.count(), 1);
        QTRY_COMPARE_WITH_TIMEOUT(said.count(), 2, HangLimit);
        QCOMPARE(Lines(said).at(1), QStringLiteral("Красные И7. Зелёные закрыты! Фиолетовые Д6, взяли 3"));
        // A hand-over still waiting when its move comes is not said.
        news.Post(HandOver(1));
        news.Post(MoveItem(1, {2, 2}, {2, 3}, MoveKind::Copy, 0));
        QTRY_COMPARE_WITH_TIMEOUT(said.count(), 3, HangLimit);
        QCOMPARE(Lines(said).at(2), QStringLiteral("Синие: копия Б2–Б3"));
        // Once speech has caught up, a line is said at once again.
        QTest::qWait(BoardAccessNews::SpeechMs(Lines(said).at(2)) + 100);
        news.Post(Event("Победили Синие!"));
        QCOMPARE(Lines(said).constLast(), QStringLiteral("Победили Синие!"));
    }

    void eliminationsOutlastAFlood()
    {
        // Five moves a second for twenty seconds, an elimination among them:
        // it is said once and never later than one line's speech.
        BoardAccessNews news;
        QSignalSpy said(&news, &BoardAccessNews::Said);
        QElapsedTimer clock;
        clock.start();
        qint64 postedAt = -1;
        qint64 saidAt = -1;
        connect(&news, &BoardAccessNews::Said, this, [&](const QString& line) {
            if (line.contains(QStringLiteral("Жёлтые разбиты!")) && saidAt < 0)
                saidAt = clock.elapsed();
        });
        QTimer flood;
        int posted = 0;
        flood.setInterval(200);
        connect(&flood, &QTimer::timeout, this, [&] {
            news.Post(MoveItem(posted % 4 + 1, {1, 1}, {2, 2}, MoveKind::Copy, posted % 3));
            if (++posted == 50) {
                news.Post(Event("Жёлтые разбиты!"));
                postedAt = clock.elapsed();
            }
            if (posted == 100)
                flood.stop();
        });
        flood.start();
        QTRY_VERIFY_WITH_TIMEOUT(!flood.isActive() && saidAt >= 0, HangLimit);
        QCOMPARE(Lines(said).join('|').count(QStringLiteral("Жёлтые разбиты!")), 1);
        int longest = 0;
        QString longestLine;
        for (const QString& line : Lines(said))
            if (BoardAccessNews::SpeechMs(line) > longest) {
                longest = BoardAccessNews::SpeechMs(line);
                longestLine = line;
            }
        // No line outgrows what a listener can follow.
        QVERIFY2(longest <= 10000, qPrintable(QStringLiteral("%1 ms: %2").arg(longest).arg(longestLine)));
        QVERIFY2(saidAt - postedAt <= longest, qPrintable(QStringLiteral("%1 ms").arg(saidAt - postedAt)));
    }
};

QTEST_MAIN(TestAccessNews)
#include "test_access_news.moc"
