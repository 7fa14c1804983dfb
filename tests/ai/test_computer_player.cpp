// A computer's turn: the suggestion played on the half-second pace, held
// while the settings show, and passed when it can no longer be played.

#include "BoardFixture.h"
#include "ComputerPlayer.h"
#include "ManualClock.h"
#include "Match.h"
#include "RecordingListener.h"
#include "ScriptedAdvisor.h"

#include <QTest>

Q_DECLARE_METATYPE(Move)

namespace {
const char* const e = "..........";
// Player 1 a computer with a piece on (5,5); player 2 a person far off.
const BoardRows kOneEach{e, e, e, e, "....1.....", e, e, e, e, "2........."};

struct Table {
    ManualClock clock;
    RecordingListener listener;
    ScriptedAdvisor advisor;
    Match match{listener, advisor, clock};
    ComputerPlayer computer{match, clock};
    // The computer's move handed over at 0 ms.
    void Start(const BoardRows& rows = kOneEach)
    {
        match.Start(BoardFrom(rows), KindsFrom("ch---"));
        clock.Advance(0);
        QVERIFY(match.ComputerMoveWaits());
    }
};
}  // namespace

class TestComputerPlayer : public QObject {
    Q_OBJECT

private slots:
    // The suggestion is played on the first half-second step the settings do
    // not show at.
    void playsOnThePace_data()
    {
        QTest::addColumn<int>("pauseAt");   // -1: never
        QTest::addColumn<int>("resumeAt");
        QTest::addColumn<int>("playedAt");
        QTest::newRow("never paused") << -1 << -1 << 500;
        QTest::newRow("resumed before the step") << 100 << 300 << 500;
        QTest::newRow("resumed after the step") << 0 << 700 << 1000;
        QTest::newRow("paused over two steps") << 400 << 1200 << 1500;
    }
    void playsOnThePace()
    {
        QFETCH(int, pauseAt);
        QFETCH(int, resumeAt);
        QFETCH(int, playedAt);
        Table t;
        t.Start();
        const Move suggestion = t.match.Suggestion();
        QVERIFY(suggestion.IsMove());
        if (pauseAt >= 0) {
            t.clock.Advance(pauseAt);
            t.match.Pause();
            t.clock.Advance(resumeAt - pauseAt);
            QVERIFY(t.listener.moves.empty());
            t.match.Resume(t.match.Settings(), false);
        }
        t.clock.Advance(playedAt - 1 - t.clock.NowMs());
        QVERIFY(t.listener.moves.empty());
        QVERIFY(t.match.ComputerMoveWaits());
        t.clock.Advance(1);
        QCOMPARE(t.listener.moves, std::vector<Move>{suggestion});
        QCOMPARE(t.match.Position().At(suggestion.to), uint8_t(1));
        // The next turn is the person's, on the move's pace; nothing more is played.
        t.clock.Advance(Match::MovePaceMs);
        QCOMPARE(t.match.PlayerToMove(), 2);
        QVERIFY(t.match.AwaitsPersonMove());
        t.clock.Advance(5000);
        QCOMPARE(t.listener.moves.size(), size_t(1));
    }

    // A suggestion that is no move of the computer's on the board passes the turn.
    void passesASuggestionItCannotPlay_data()
    {
        QTest::addColumn<Move>("suggestion");
        QTest::newRow("onto a piece") << Move{{5, 5}, {1, 10}};
        QTest::newRow("too far") << Move{{5, 5}, {8, 5}};
        QTest::newRow("another player's piece") << Move{{1, 10}, {2, 10}};
        QTest::newRow("from an empty cell") << Move{{6, 6}, {7, 7}};
    }
    void passesASuggestionItCannotPlay()
    {
        QFETCH(Move, suggestion);
        Table t;
        t.advisor.fixed = suggestion;
        t.Start();
        t.clock.Advance(500);
        QVERIFY(t.listener.moves.empty());
        QCOMPARE(t.listener.passes, 1);
        QCOMPARE(BoardText(t.match.Position()), BoardText(kOneEach));
        t.clock.Advance(Match::MovePaceMs - 1);
        QCOMPARE(t.match.PlayerToMove(), 1);
        t.clock.Advance(1);
        QCOMPARE(t.match.PlayerToMove(), 2);
    }

    // The turn gone elsewhere before the half second, the computer plays nothing.
    void stopsWhenTheTurnGoesElsewhere()
    {
        Table t;
        t.Start();
        t.clock.Advance(300);
        t.match.Start(BoardFrom(kOneEach), KindsFrom("hh---"));
        t.clock.Advance(5000);
        QVERIFY(t.listener.moves.empty());
        QVERIFY(t.match.AwaitsPersonMove());
        QCOMPARE(BoardText(t.match.Position()), BoardText(kOneEach));
    }

    // Made a person while it waits, the computer leaves the move to the person.
    void leavesTheMoveToAPerson()
    {
        Table t;
        t.Start();
        t.match.Pause();
        t.clock.Advance(200);
        t.match.Resume(KindsFrom("hh---"), false);
        t.clock.Advance(5000);
        QVERIFY(t.listener.moves.empty());
        QVERIFY(t.match.AwaitsPersonMove());
        QVERIFY(t.match.Play({{5, 5}, {4, 4}}));
    }
};

QTEST_APPLESS_MAIN(TestComputerPlayer)
#include "test_computer_player.moc"
