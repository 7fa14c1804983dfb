// Whole games between computer players, played to the end without a window:
// what must hold after every move and at every game's end.

#include "SelfPlay.h"

#include <QTest>

Q_DECLARE_METATYPE(Lineup)

namespace {
// Checks the match each time a move is handed over and each time one is made.
struct CheckingPlay : SelfPlay {
    using SelfPlay::SelfPlay;
    QString fault;

    void TurnHandedOver(int player) override
    {
        SelfPlay::TurnHandedOver(player);
        if (!fault.isEmpty())
            return;
        if (player != match.PlayerToMove() || !match.IsInGame(player))
            fault = QString("player %1 handed the move is not the one to move in the game").arg(player);
        else if (match.Position().At(match.Suggestion().from) != player ||
                 match.Position().KindOf(match.Suggestion()) == MoveKind::None)
            fault = QString("player %1 was suggested no move of its own").arg(player);
        Check();
    }
    void MoveMade(int player, Move move, MoveKind kind) override
    {
        SelfPlay::MoveMade(player, move, kind);
        if (fault.isEmpty() && (move != match.Suggestion() || kind != match.Position().KindOf(move)))
            fault = QString("player %1 made another move than suggested").arg(player);
    }

    void Check()
    {
        if (!fault.isEmpty())
            return;
        for (int y = 1; y <= BoardSize; ++y)
            for (int x = 1; x <= BoardSize; ++x)
                if (match.Position().At(x, y) > PlayerCount)
                    fault = QString("cell (%1,%2) holds %3").arg(x).arg(y).arg(match.Position().At(x, y));
        if (match.InGameCount() != CountInPlay(match.Players()))
            fault = QString("%1 counted in the game but %2 players in it")
                        .arg(match.InGameCount())
                        .arg(CountInPlay(match.Players()));
        if (match.PlayerToMove() < 0 || match.PlayerToMove() > PlayerCount)
            fault = QString("player to move %1").arg(match.PlayerToMove());
    }
};
}  // namespace

class TestSelfPlay : public QObject {
    Q_OBJECT

private slots:
    void gamesEndSoundly_data()
    {
        QTest::addColumn<Lineup>("lineup");
        QTest::addColumn<bool>("removeLosers");
        QTest::addColumn<int>("games");
        QTest::newRow("five players as set up") << Lineup{0, 2, 2, 1, 1, 3} << true << 80;
        QTest::newRow("five players, losers stay") << Lineup{0, 2, 2, 1, 1, 3} << false << 80;
        QTest::newRow("cautious against aggressive") << Lineup{0, 1, 0, 0, 3, 0} << true << 50;
        QTest::newRow("three normal, losers stay") << Lineup{0, 0, 2, 2, 0, 2} << false << 50;
        QTest::newRow("four aggressive") << Lineup{0, 3, 3, 0, 3, 3} << true << 50;
    }
    void gamesEndSoundly()
    {
        QFETCH(Lineup, lineup);
        QFETCH(bool, removeLosers);
        QFETCH(int, games);
        SeededRandom random(static_cast<uint32_t>(games * 7919 + lineup[1] * 31 + removeLosers));
        CheckingPlay play(random);
        int boardFull = 0;
        for (int g = 0; g < games; ++g) {
            const GameResult r = play.PlayGame(lineup, removeLosers);
            const Match& match = play.match;
            const Board& board = match.Position();
            play.Check();
            QVERIFY2(play.fault.isEmpty(), qPrintable(QString("game %1: %2").arg(g).arg(play.fault)));
            QVERIFY2(r.Finished, qPrintable(QString("game %1 still running after %2 moves").arg(g).arg(r.Turns)));
            QVERIFY(match.IsOver());
            QVERIFY(r.Turns > 0);
            QCOMPARE(match.GameNumber(), uint32_t(g + 1));

            // The winner is in the game and has the most pieces of those in it, the
            // lowest number among equals.
            QVERIFY2(r.Winner >= 1 && r.Winner <= PlayerCount, qPrintable(QString("game %1 has no winner").arg(g)));
            QVERIFY(lineup[r.Winner] != 0);
            QVERIFY(match.IsInGame(r.Winner));
            for (int p = 1; p <= PlayerCount; ++p)
                if (match.IsInGame(p) && p != r.Winner) {
                    QVERIFY(board.Count(p) <= board.Count(r.Winner));
                    if (p < r.Winner)
                        QVERIFY(board.Count(p) < board.Count(r.Winner));
                }
            // Either the board is full or only the winner is left.
            QVERIFY(board.Full() || match.InGameCount() == 1);
            boardFull += board.Full();
        }
        // Both ways of ending come up over the games.
        QVERIFY(boardFull > 0);
        QVERIFY(boardFull < games);
    }

    // The same seed plays the same games.
    void aSeedPlaysTheSameGames()
    {
        const Lineup lineup{0, 2, 2, 1, 1, 3};
        SeededRandom first(99), second(99);
        SelfPlay a(first), b(second);
        for (int g = 0; g < 20; ++g) {
            const GameResult ra = a.PlayGame(lineup), rb = b.PlayGame(lineup);
            QCOMPARE(ra.Winner, rb.Winner);
            QCOMPARE(ra.Turns, rb.Turns);
            QVERIFY(a.match.Position() == b.match.Position());
        }
    }
};

QTEST_APPLESS_MAIN(TestSelfPlay)
#include "test_selfplay.moc"
