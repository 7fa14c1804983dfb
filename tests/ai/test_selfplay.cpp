// Whole games between computer players, played to the end without a window:
// what must hold after every move and at every game's end.

#include "SelfPlay.h"

#include <QTest>

Q_DECLARE_METATYPE(Lineup)

namespace {
// Checks the position after each move as the driver makes it.
struct CheckingPlay : SelfPlay {
    using SelfPlay::SelfPlay;
    QString fault;

    void PrepareMove() override
    {
        if (!game.IsInGame(game.CurrentPlayer) && fault.isEmpty())
            fault = QString("player %1 to move is not in the game").arg(game.CurrentPlayer);
        SelfPlay::PrepareMove();
        Check();
    }

    void Check()
    {
        if (!fault.isEmpty())
            return;
        for (int y = 1; y <= BoardSize; ++y)
            for (int x = 1; x <= BoardSize; ++x)
                if (game.Board[x][y] > PlayerCount)
                    fault = QString("cell (%1,%2) holds %3").arg(x).arg(y).arg(game.Board[x][y]);
        if (game.ActiveCount != Game::CountInPlay(game.Players))
            fault = QString("ActiveCount %1 but %2 players in the game")
                        .arg(game.ActiveCount)
                        .arg(Game::CountInPlay(game.Players));
        if (game.CurrentPlayer < 0 || game.CurrentPlayer > PlayerCount)
            fault = QString("CurrentPlayer %1").arg(game.CurrentPlayer);
        if (game.TrialMode)
            fault = "trial mode left on";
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
            const Game& game = play.game;
            play.Check();
            QVERIFY2(play.fault.isEmpty(), qPrintable(QString("game %1: %2").arg(g).arg(play.fault)));
            QVERIFY2(r.Finished, qPrintable(QString("game %1 still running after %2 moves").arg(g).arg(r.Turns)));
            QVERIFY(game.GameOver);
            QVERIFY(r.Turns > 0);

            // The winner is in the game and has the most pieces of those in it, the
            // lowest number among equals.
            QVERIFY2(r.Winner >= 1 && r.Winner <= PlayerCount, qPrintable(QString("game %1 has no winner").arg(g)));
            QVERIFY(lineup[r.Winner] != 0);
            QVERIFY(game.IsInGame(r.Winner));
            for (int p = 1; p <= PlayerCount; ++p)
                if (game.IsInGame(p) && p != r.Winner) {
                    QVERIFY(game.CountPieces(p) <= game.CountPieces(r.Winner));
                    if (p < r.Winner)
                        QVERIFY(game.CountPieces(p) < game.CountPieces(r.Winner));
                }
            // Either the board is full or only the winner is left.
            int empty = 0;
            for (int y = 1; y <= BoardSize; ++y)
                for (int x = 1; x <= BoardSize; ++x)
                    empty += game.Board[x][y] == 0;
            QVERIFY(empty == 0 || game.ActiveCount == 1);
            boardFull += empty == 0;
        }
        // Both ways of ending come up over the games.
        QVERIFY(boardFull > 0);
    }
};

QTEST_APPLESS_MAIN(TestSelfPlay)
#include "test_selfplay.moc"
