// The turn cycle: passing the move, counting, eliminations, what holds a
// turn, the settings taken while a game runs, and the end of a game.

#include "BoardFixture.h"
#include "ManualClock.h"
#include "Match.h"
#include "RecordingListener.h"
#include "ScriptedAdvisor.h"

#include <QTest>

#include <random>

Q_DECLARE_METATYPE(BoardRows)
Q_DECLARE_METATYPE(std::vector<PlayerOut>)

namespace {
const char* const e = "..........";

// Player 3 shut in at the top left corner by player 1; player 2 free elsewhere.
const BoardRows kThreeShutIn{
    "311.......", "111.......", "111.......", e, e, e, e, e, "........2.", e,
};

// Every player on its start cell.
const BoardRows kStartCells{"2........1", e, e, e, "....5.....", e, e, e, e, "3........4"};

// A screen that may hold the turn: while the messages show, and on the
// captures it names.
struct HoldingListener : RecordingListener {
    Match* match = nullptr;
    bool holdMessages = false;
    bool holdMove = false;          // a clip of the move itself
    std::vector<int> holdCaptures;  // indices into the captures of a move
    std::vector<Match::HoldId> held;

    void PlayersOut(const std::vector<PlayerOut>& players) override
    {
        RecordingListener::PlayersOut(players);
        if (holdMessages)
            held.push_back(match->Hold());
    }
    void MoveMade(int player, Move move, MoveKind kind) override
    {
        RecordingListener::MoveMade(player, move, kind);
        if (holdMove)
            held.push_back(match->Hold());
    }
    void CapturesStarted(const CellList& cells) override
    {
        RecordingListener::CapturesStarted(cells);
        for (int i : holdCaptures)
            held.push_back(match->HoldCapture(i));
    }
};

struct Table {
    ManualClock clock;
    HoldingListener listener;
    ScriptedAdvisor advisor;
    RecordingPlayer computer;
    Match match{listener, advisor, clock};
    Table()
    {
        listener.match = &match;
        match.SetComputerPlayer(&computer);
    }
    // The move handed over, once the count's dispatch has passed.
    void ToMove()
    {
        clock.Advance(0);
        QCOMPARE(match.State(), TurnState::AwaitingMove);
    }
};

// Player 1 to move a piece on (5,5) beside two of player 2's, on (7,4) and
// (7,6); player 2 keeps a piece far off.
const BoardRows kTwoToTake{e, e, e, "......2...", "....1.....", "......2...", e, e, e, "2........."};
}  // namespace

class TestTurns : public QObject {
    Q_OBJECT

private slots:
    // The move goes to the first player in the game after the one before.
    void nextPlayer_data()
    {
        QTest::addColumn<int>("previous");
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<int>("next");
        QTest::newRow("from nobody") << 0 << "-hhhh" << 2;
        QTest::newRow("next in order") << 2 << "hhhhh" << 3;
        QTest::newRow("wraps after 5") << 5 << "hhhhh" << 1;
        QTest::newRow("skips players out") << 2 << "-h-hh" << 4;
        QTest::newRow("wraps past players out") << 4 << "-h-h-" << 2;
        QTest::newRow("alone keeps the move") << 3 << "--h--" << 3;
        QTest::newRow("nobody left keeps the move") << 3 << "-----" << 3;
    }
    void nextPlayer()
    {
        QFETCH(int, previous);
        QFETCH(QString, kinds);
        QFETCH(int, next);
        Table t;
        t.match.Start(BoardFrom(kStartCells), KindsFrom(kinds.toLatin1().constData()), previous);
        QCOMPARE(t.match.PlayerToMove(), next);
        // Nobody is out at the count: every player in the game can move.
        QVERIFY(t.listener.out.empty());
    }

    // Each turn passes the move on: made, passed, or shut out by the settings.
    void turnsGoRound()
    {
        Table t;
        t.match.Start(BoardFrom(kStartCells), KindsFrom("hhhhh"));
        t.ToMove();
        QVERIFY(t.match.Play(t.match.Suggestion()));
        t.clock.Advance(Match::MovePaceMs);
        QCOMPARE(t.match.PlayerToMove(), 2);
        t.match.Pass();
        QCOMPARE(t.listener.passes, 1);
        QCOMPARE(t.match.State(), TurnState::Moving);
        t.clock.Advance(Match::MovePaceMs - 1);
        QCOMPARE(t.match.PlayerToMove(), 2);
        t.clock.Advance(1);
        QCOMPARE(t.match.PlayerToMove(), 3);
        QCOMPARE(t.listener.playersToMove, (std::vector<int>{1, 2, 3}));
        QCOMPARE(t.advisor.asked, (std::vector<int>{1, 2, 3}));
        QCOMPARE(t.listener.suggestions.size(), size_t(3));
        // A pass outside a turn handed over does nothing.
        t.match.Pass();
        t.match.Pass();
        QCOMPARE(t.listener.passes, 2);
    }

    // The last empty cell filled: the winner at once, nobody out, no wait,
    // although player 1 is left without a move; among equals the lower number.
    void fullBoardTie()
    {
        Table t;
        t.match.Start(BoardFrom({"2222222222", "2222222222", "2222222222", "2222222222", "4444444444",
                                 "4444444444", "4444444444", "4444444444", "1111111111", "1111111111"}),
                      KindsFrom("hh-h-"), 1);
        QVERIFY(t.match.IsOver());
        QCOMPARE(t.listener.ended, (std::vector<RecordingListener::Ended>{{GameEnd::BoardFull, 2}}));
        QCOMPARE(PlayerColors[2], 0x0000FFu);
        QVERIFY(t.listener.out.empty());
        QCOMPARE(t.clock.RunAll(), 0);
        QVERIFY(t.listener.suggestions.empty());
        QVERIFY(t.listener.handedOver.empty());
        QCOMPARE(t.match.Score(2), 40);
        QCOMPARE(t.match.Score(1), 20);
        QVERIFY(!t.match.Play({{1, 9}, {1, 8}}));
    }

    // Pieces left by a player who is out never win.
    void fullBoardOutPlayerWithMostPieces()
    {
        Table t;
        t.match.Start(BoardFrom({"1111111111", "1111111111", "1111111111", "1111111111", "1111111111",
                                 "1111111111", "2222222222", "2222233333", "3333333333", "3333333333"}),
                      KindsFrom("-hh--"), 3);
        QCOMPARE(t.match.Score(1), 60);
        QCOMPARE(t.listener.ended, (std::vector<RecordingListener::Ended>{{GameEnd::BoardFull, 3}}));
    }

    // The move captured the last pieces of the player due next: the move goes
    // on to the player after it.
    void smashedPlayerDueNext()
    {
        Table t;
        t.match.Start(BoardFrom({"1.........", e, e, e, e, e, e, e, e, "3........4"}), KindsFrom("hhhh-"), 1);
        QCOMPARE(t.listener.out, (std::vector<std::vector<PlayerOut>>{{{2, false}}}));
        QCOMPARE(t.match.PlayerToMove(), 3);
        QCOMPARE(t.match.KindOf(2), PlayerKind::Out);
        QCOMPARE(t.match.InGameCount(), 3);
        QCOMPARE(t.match.Score(2), 0);
        QVERIFY(t.listener.handedOver.empty());
        t.ToMove();
        QCOMPARE(t.listener.handedOver, std::vector<int>{3});
        QVERIFY(!t.match.IsOver());
    }

    // Two out at one count are told together, in player order; the last
    // opponent gone, the one left wins.
    void twoEliminatedAndTheLastOneWins()
    {
        Table t;
        BoardRows rows = kThreeShutIn;
        rows[8] = "........1.";  // no player 2 on the board
        t.match.Start(BoardFrom(rows), KindsFrom("hhh--"), 1);
        QCOMPARE(t.listener.out, (std::vector<std::vector<PlayerOut>>{{{2, false}, {3, true}}}));
        QCOMPARE(t.match.InGameCount(), 1);
        QCOMPARE(t.match.PlayerToMove(), 1);
        QVERIFY(!t.match.IsOver());
        t.clock.Advance(0);
        QVERIFY(t.match.IsOver());
        QCOMPARE(t.listener.ended, (std::vector<RecordingListener::Ended>{{GameEnd::LastPlayer, 1}}));
        QVERIFY(t.listener.handedOver.empty());
        QVERIFY(t.listener.suggestions.empty());
    }

    // A shut-in player's pieces go at the end of the turn, not at the count,
    // and only when losers are removed.
    void shutInPlayerPieces_data()
    {
        QTest::addColumn<bool>("removeLosers");
        QTest::newRow("removed") << true;
        QTest::newRow("kept") << false;
    }
    void shutInPlayerPieces()
    {
        QFETCH(bool, removeLosers);
        Table t;
        t.match.SetRemoveLosers(removeLosers);
        t.match.Start(BoardFrom(kThreeShutIn), KindsFrom("hhh--"), 1);
        QCOMPARE(t.listener.out, (std::vector<std::vector<PlayerOut>>{{{3, true}}}));
        QCOMPARE(t.match.Score(3), 0);
        QCOMPARE(t.match.PlayerToMove(), 2);
        QCOMPARE(t.match.Position().At(1, 1), uint8_t(3));

        t.listener.Forget();
        t.ToMove();
        QCOMPARE(t.match.Position().At(1, 1), uint8_t(removeLosers ? 0 : 3));
        QCOMPARE(t.listener.drawn.size(), size_t(removeLosers ? 1 : 0));
        QCOMPARE(t.listener.handedOver, std::vector<int>{2});

        // From the next turn on the panel counts the pieces left behind, and a
        // later removal does not take them.
        t.match.SetRemoveLosers(true);
        QVERIFY(t.match.Play({{9, 9}, {10, 10}}));
        t.clock.Advance(Match::MovePaceMs);
        QCOMPARE(t.match.PlayerToMove(), 1);
        QCOMPARE(t.match.Score(3), removeLosers ? 0 : 1);
        QVERIFY(t.listener.out.empty());
        QCOMPARE(t.match.Position().At(1, 1), uint8_t(removeLosers ? 0 : 3));
    }

    // Move counts do not wrap at 256: exactly 256 moves keep a player in.
    void moreThan255MovesIsNotShutIn()
    {
        std::mt19937 rng(7);
        Board board;
        bool found = false;
        for (int attempt = 0; attempt < 200000 && !found; ++attempt) {
            for (int y = 1; y <= BoardSize; ++y)
                for (int x = 1; x <= BoardSize; ++x)
                    board.Set({x, y}, rng() % 100 < 14 ? 1 : 0);
            board.Set({10, 10}, 2);
            int moves = 0;
            for (int y = 1; y <= BoardSize; ++y)
                for (int x = 1; x <= BoardSize; ++x)
                    if (board.At(x, y) == 1)
                        moves += board.Steps({x, y}).size() + board.Jumps({x, y}).size();
            found = moves == 256;
        }
        QVERIFY(found);
        Table t;
        t.match.Start(board, KindsFrom("hh---"), 2);
        QVERIFY(t.listener.out.empty());
        QVERIFY(t.match.IsInGame(1));
        QCOMPARE(t.match.PlayerToMove(), 1);
    }

    // A single move anywhere keeps a player in, however hemmed in its other
    // pieces are; with none it is shut in.
    void oneMoveKeepsAPlayerIn_data()
    {
        QTest::addColumn<BoardRows>("rows");
        QTest::addColumn<std::vector<PlayerOut>>("out");
        QTest::newRow("a jump at the far corner")
            << BoardRows{"2222222222", "2222222222", "2222222222", "2222222222", "2222222222",
                         "2222222222", "2222222222", "2222222221", "2222222222", "222222222."}
            << std::vector<PlayerOut>{};
        QTest::newRow("a copy at the corner")
            << BoardRows{"1222222222", "2.22222222", "2222222222", "2222222222", "2222222222",
                         "2222222222", "2222222222", "2222222222", "2222222222", "2222222222"}
            << std::vector<PlayerOut>{};
        QTest::newRow("the free cell three away")
            << BoardRows{"2222222222", "2222222222", "2222222222", "2222222222", "2222222222",
                         "2222222222", "2222222221", "2222222222", "2222222222", "222222222."}
            << std::vector<PlayerOut>{{1, true}};
    }
    void oneMoveKeepsAPlayerIn()
    {
        QFETCH(BoardRows, rows);
        QFETCH(std::vector<PlayerOut>, out);
        Table t;
        t.match.Start(BoardFrom(rows), KindsFrom("hh---"), 1);
        QCOMPARE(t.listener.out, out.empty() ? std::vector<std::vector<PlayerOut>>{}
                                             : std::vector<std::vector<PlayerOut>>{out});
    }

    // Brought back by the settings while its message shows, a shut-in player
    // keeps its pieces when the message goes, and its panel counts them at once.
    void shutInPlayerBroughtBackDuringItsMessage()
    {
        Table t;
        t.listener.holdMessages = true;
        t.match.Start(BoardFrom(kThreeShutIn), KindsFrom("hhh--"), 1);
        QCOMPARE(t.listener.held.size(), size_t(1));
        QCOMPARE(t.match.Score(3), 0);
        t.match.Pause();
        PlayerSlots settings = t.match.Settings();
        settings[3] = {PlayerKind::Person, Behaviour::Normal};
        t.match.Resume(settings, false);
        QCOMPARE(t.match.Score(3), 1);
        QCOMPARE(t.match.InGameCount(), 3);
        QVERIFY(t.listener.handedOver.empty());

        t.match.Release(t.listener.held[0]);
        QCOMPARE(t.match.Position().At(1, 1), uint8_t(3));
        QCOMPARE(t.match.Score(3), 1);
        QCOMPARE(t.listener.handedOver, std::vector<int>{2});
    }

    // The last players go out together: the game ends without a winner and
    // the player to move still names a player.
    void nobodyLeft()
    {
        Table t;
        t.match.Start(BoardFrom({"1333333333", "2333333333", "3333333333", "3333333333", "3333333333",
                                 "3333333333", "3333333333", "3333333333", "3333333333", "333333333."}),
                      KindsFrom("hh---"), 1);
        QCOMPARE(t.listener.out, (std::vector<std::vector<PlayerOut>>{{{1, true}, {2, true}}}));
        QCOMPARE(t.match.InGameCount(), 0);
        t.clock.Advance(0);
        QVERIFY(t.match.IsOver());
        QVERIFY(t.match.PlayerToMove() >= 1 && t.match.PlayerToMove() <= PlayerCount);
        QCOMPARE(t.listener.ended, (std::vector<RecordingListener::Ended>{{GameEnd::NobodyLeft, 0}}));
        QVERIFY(t.listener.handedOver.empty());
    }

    // Brought back by the settings, an eliminated player with nothing on the
    // board goes out again, and is told again.
    void playerBroughtBackGoesOutAgain()
    {
        Table t;
        t.match.Start(BoardFrom({"1.........", e, e, e, e, e, e, e, e, ".........4"}), KindsFrom("hh-h-"), 4);
        QCOMPARE(t.match.InGameCount(), 2);
        t.ToMove();
        t.match.Pause();
        PlayerSlots settings = t.match.Settings();
        settings[2].kind = PlayerKind::Person;
        t.match.Resume(settings, false);
        QCOMPARE(t.match.InGameCount(), 3);
        t.listener.Forget();
        QVERIFY(t.match.Play({{1, 1}, {2, 2}}));
        t.clock.Advance(Match::MovePaceMs);
        QCOMPARE(t.listener.out, (std::vector<std::vector<PlayerOut>>{{{2, false}}}));
        QCOMPARE(t.match.InGameCount(), 2);
        QCOMPARE(t.match.PlayerToMove(), 4);
    }

    // The next turn comes on the move's pace: at the first 100 ms step from
    // the move after the last held capture converts. A held capture converts
    // at its release, the others at once.
    void capturesPaceTheNextTurn_data()
    {
        QTest::addColumn<QList<int>>("held");       // captures held, 0 on (7,4) and 1 on (7,6)
        QTest::addColumn<QList<int>>("releaseAt");  // ms after the move, one for each
        QTest::addColumn<int>("nextTurnAt");
        QTest::newRow("no capture held") << QList<int>{} << QList<int>{} << 100;
        QTest::newRow("released at once") << QList<int>{0} << QList<int>{0} << 100;
        QTest::newRow("released at 230") << QList<int>{0} << QList<int>{230} << 300;
        QTest::newRow("both, the last at 230") << QList<int>{1, 0} << QList<int>{40, 230} << 300;
        QTest::newRow("both before the first step") << QList<int>{0, 1} << QList<int>{40, 60} << 100;
        QTest::newRow("released at 1050") << QList<int>{1} << QList<int>{1050} << 1100;
    }
    void capturesPaceTheNextTurn()
    {
        QFETCH(QList<int>, held);
        QFETCH(QList<int>, releaseAt);
        QFETCH(int, nextTurnAt);
        Table t;
        t.match.Start(BoardFrom(kTwoToTake), KindsFrom("hh---"));
        t.ToMove();
        t.clock.Advance(1000);  // the move comes late after the hand-over
        const int64_t moved = t.clock.NowMs();
        t.listener.holdCaptures = {held.begin(), held.end()};
        QVERIFY(t.match.Play({{5, 5}, {6, 5}}));

        const CellPoint captures[] = {{7, 4}, {7, 6}};
        for (int i = 0; i < 2; ++i)
            QCOMPARE(t.match.Position().At(captures[i]), uint8_t(held.contains(i) ? 2 : 1));
        for (int n = 0; n < held.size(); ++n) {
            t.clock.Advance(moved + releaseAt[n] - t.clock.NowMs());
            QCOMPARE(t.match.State(), TurnState::Moving);
            QCOMPARE(t.match.Position().At(captures[held[n]]), uint8_t(2));
            t.match.Release(t.listener.held[n]);
            QCOMPARE(t.match.Position().At(captures[held[n]]), uint8_t(1));
        }
        t.clock.Advance(moved + nextTurnAt - 1 - t.clock.NowMs());
        QCOMPARE(t.match.PlayerToMove(), 1);
        QCOMPARE(t.match.State(), TurnState::Moving);
        t.clock.Advance(1);
        QCOMPARE(t.match.PlayerToMove(), 2);
        QCOMPARE(t.listener.handedOver, (std::vector<int>{1, 2}));
    }

    // A plain hold on a move (its clip, say) keeps the next turn back as a
    // capture's does, and converts nothing.
    void plainHoldOnAMove()
    {
        Table t;
        t.match.Start(BoardFrom(kTwoToTake), KindsFrom("hh---"));
        t.ToMove();
        t.listener.holdMove = true;
        QVERIFY(t.match.Play({{5, 5}, {6, 5}}));
        QCOMPARE(t.listener.held.size(), size_t(1));
        QCOMPARE(t.match.Position().At(7, 4), uint8_t(1));
        QCOMPARE(t.match.Position().At(7, 6), uint8_t(1));
        t.clock.Advance(730);
        QCOMPARE(t.match.State(), TurnState::Moving);
        t.match.Release(t.listener.held[0]);
        t.clock.Advance(69);
        QCOMPARE(t.match.PlayerToMove(), 1);
        t.clock.Advance(1);
        QCOMPARE(t.match.PlayerToMove(), 2);
        QCOMPARE(t.match.Score(1), 4);
    }

    // The messages hold the count: the turn ends at their release, and the
    // shut-in pieces go then, not before.
    void messagesHoldTheTurnEnd()
    {
        Table t;
        t.listener.holdMessages = true;
        t.match.Start(BoardFrom(kThreeShutIn), KindsFrom("hhh--"), 1);
        QCOMPARE(t.listener.held.size(), size_t(1));
        t.clock.Advance(5000);
        QCOMPARE(t.match.State(), TurnState::Counting);
        QCOMPARE(t.match.Position().At(1, 1), uint8_t(3));
        QVERIFY(t.listener.handedOver.empty());
        QVERIFY(t.listener.suggestions.empty());

        t.match.Release(t.listener.held[0]);
        QCOMPARE(t.match.Position().At(1, 1), uint8_t(0));
        QCOMPARE(t.listener.handedOver, std::vector<int>{2});
        QCOMPARE(t.match.State(), TurnState::AwaitingMove);
        // Released again, it is gone: nothing happens.
        t.match.Release(t.listener.held[0]);
        QCOMPARE(t.listener.handedOver, std::vector<int>{2});
        QCOMPARE(t.advisor.asked, std::vector<int>{2});
    }

    // A hold taken in an earlier game releases nothing in the next one.
    void holdOfAnEarlierGameIsIgnored()
    {
        Table t;
        t.listener.holdMessages = true;
        t.match.Start(BoardFrom(kThreeShutIn), KindsFrom("hhh--"), 1);
        const Match::HoldId stale = t.listener.held.at(0);
        t.listener.holdMessages = false;
        t.listener.held.clear();

        t.match.Start(BoardFrom(kTwoToTake), KindsFrom("hh---"));
        t.ToMove();
        t.listener.holdCaptures = {0};
        QVERIFY(t.match.Play({{5, 5}, {6, 5}}));
        t.match.Release(stale);
        t.clock.Advance(1000);
        QCOMPARE(t.match.Position().At(7, 4), uint8_t(2));
        QCOMPARE(t.match.State(), TurnState::Moving);
        t.match.Release(t.listener.held.at(0));
        QCOMPARE(t.match.Position().At(7, 4), uint8_t(1));
        t.clock.Advance(Match::MovePaceMs);
        QCOMPARE(t.match.PlayerToMove(), 2);
    }

    // Settings taken with a fresh game: the earlier game's turn stops and the
    // new one starts from the start cells of the players in it.
    void resumeWithAFreshGame()
    {
        Table t;
        t.match.Start(BoardFrom(kTwoToTake), KindsFrom("ch---"));
        t.ToMove();
        QCOMPARE(t.computer.taken.size(), size_t(1));
        t.match.Pause();
        QVERIFY(t.match.Paused());
        const PlayerSlots settings = KindsFrom("hc-h-");
        t.match.Resume(settings, true);
        QVERIFY(!t.match.Paused());
        QCOMPARE(t.computer.stopped, 1);
        QCOMPARE(t.listener.newGames, 2);
        QCOMPARE(t.match.GameNumber(), 2u);
        QCOMPARE(t.match.Settings(), settings);
        QCOMPARE(t.match.Players(), settings);
        QCOMPARE(BoardText(t.match.Position()), BoardText(BoardRows{".........1", e, e, e, e, e, e, e, e, "2........4"}));
        t.ToMove();
        QCOMPARE(t.match.PlayerToMove(), 1);
        QVERIFY(t.match.AwaitsPersonMove());
        QCOMPARE(t.computer.taken.size(), size_t(1));
    }

    // A computer's move that waits becomes a person's when the settings make
    // the player a person: the computer stops and the move is handed over anew.
    void resumeMakesTheWaitingComputerAPerson()
    {
        Table t;
        t.match.Start(BoardFrom(kTwoToTake), KindsFrom("ch---"));
        t.ToMove();
        QVERIFY(t.match.ComputerMoveWaits());
        QVERIFY(!t.match.AwaitsPersonMove());
        QCOMPARE(t.computer.taken, std::vector<Move>{t.match.Suggestion()});
        t.match.Pause();
        t.match.Resume(KindsFrom("hh---"), false);
        QCOMPARE(t.computer.stopped, 1);
        QCOMPARE(t.listener.handedOver, (std::vector<int>{1, 1}));
        QVERIFY(t.match.AwaitsPersonMove());
        QVERIFY(!t.match.ComputerMoveWaits());
        // Not rated again: the same suggestion stands.
        QCOMPARE(t.advisor.asked, std::vector<int>{1});
        QVERIFY(t.match.Play({{5, 5}, {6, 5}}));
        QCOMPARE(t.computer.stopped, 1);
    }

    // The settings put out the player to move: its turn passes on, and the
    // next count skips it.
    void resumePutsOutThePlayerToMove()
    {
        Table t;
        t.match.Start(BoardFrom(kStartCells), KindsFrom("hhh--"));
        t.ToMove();
        t.match.Pause();
        t.match.Resume(KindsFrom("-hh--"), false);
        QCOMPARE(t.listener.passes, 1);
        QCOMPARE(t.match.State(), TurnState::Moving);
        QVERIFY(!t.match.Play(t.match.Suggestion()));
        t.clock.Advance(Match::MovePaceMs);
        QCOMPARE(t.match.PlayerToMove(), 2);
        QCOMPARE(t.listener.handedOver, (std::vector<int>{1, 2}));
        QVERIFY(t.listener.out.empty());
        QCOMPARE(t.match.Position().At(10, 1), uint8_t(1));
    }

    // Settings taken during the count leave the turn alone until it ends;
    // then the move goes to the next player in the game, and one brought
    // back with nothing to move passes.
    void resumeDuringTheCount()
    {
        Table t;
        t.listener.holdMessages = true;
        t.match.Start(BoardFrom(kThreeShutIn), KindsFrom("hhh--"), 1);
        t.listener.holdMessages = false;
        t.match.Pause();
        t.match.Resume(KindsFrom("h-h--"), false);
        QCOMPARE(t.listener.passes, 0);
        QCOMPARE(t.match.State(), TurnState::Counting);
        t.match.Release(t.listener.held.at(0));
        QCOMPARE(t.match.Position().At(1, 1), uint8_t(3));
        QCOMPARE(t.match.PlayerToMove(), 3);
        QCOMPARE(t.listener.suggestions, std::vector<Move>{NoMove});
        QCOMPARE(t.listener.passes, 1);
        QVERIFY(t.listener.handedOver.empty());
        t.clock.Advance(Match::MovePaceMs);
        QCOMPARE(t.listener.out.back(), (std::vector<PlayerOut>{{3, true}}));
        t.clock.Advance(0);
        QCOMPARE(t.listener.ended, (std::vector<RecordingListener::Ended>{{GameEnd::LastPlayer, 1}}));
    }
};

QTEST_APPLESS_MAIN(TestTurns)
#include "test_turns.moc"
