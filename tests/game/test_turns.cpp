// The turn cycle: passing the move, counting, eliminations and the end of a game.

#include "BoardFixture.h"
#include "Game.h"
#include "RecordingView.h"

#include <QTest>

#include <random>

namespace {
// A game whose players are those named by the digits of inPlay.
void SetUp(Game& game, const char* inPlay)
{
    game.SetDefaults();
    int count = 0;
    for (int p = 1; p <= PlayerCount; ++p) {
        const bool in = std::string(inPlay).find(char('0' + p)) != std::string::npos;
        if (!in)
            game.Players[p].Kind = pkOut;
        count += in;
    }
    game.ActiveCount = uint8_t(count);
}

std::vector<std::string> Lines(std::initializer_list<const char*> lines) { return {lines.begin(), lines.end()}; }

// Player 3 shut in at the top left corner by player 1; player 2 free elsewhere.
const BoardRows kThreeShutIn{
    "311.......", "111.......", "111.......", "..........", "..........",
    "..........", "..........", "..........", "........2.", "..........",
};
}  // namespace

class TestTurns : public QObject {
    Q_OBJECT

private slots:
    void nextPlayer_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("inPlay");
        QTest::addColumn<int>("next");
        QTest::newRow("from nobody") << 0 << "2345" << 2;
        QTest::newRow("next in order") << 2 << "12345" << 3;
        QTest::newRow("wraps after 5") << 5 << "12345" << 1;
        QTest::newRow("skips players out") << 2 << "245" << 4;
        QTest::newRow("wraps past players out") << 4 << "24" << 2;
        QTest::newRow("alone keeps the move") << 3 << "3" << 3;
        QTest::newRow("nobody left keeps the move") << 3 << "" << 3;
    }
    void nextPlayer()
    {
        QFETCH(int, current);
        QFETCH(QString, inPlay);
        QFETCH(int, next);
        RecordingView view;
        Game game(view);
        view.game = &game;
        SetUp(game, inPlay.toLatin1().constData());
        game.CurrentPlayer = current;
        game.NextPlayer();
        QCOMPARE(game.CurrentPlayer, next);
    }

    // The last empty cell filled: the winner at once, no messages, no wait,
    // although player 1 is left without a move; among equals the lower number.
    void fullBoardTie()
    {
        RecordingView view;
        Game game(view);
        view.game = &game;
        SetUp(game, "124");
        LoadBoard(game, {
            "2222222222", "2222222222", "2222222222", "2222222222", "4444444444",
            "4444444444", "4444444444", "4444444444", "1111111111", "1111111111",
        });
        game.CurrentPlayer = 1;
        game.NextTurn();
        QVERIFY(game.GameOver);
        QCOMPARE(view.winners.size(), size_t(1));
        QCOMPARE(view.winners[0].title, std::string("Победили "));
        QCOMPARE(view.winners[0].name, std::string("Красные!"));
        QCOMPARE(view.winners[0].color, 0x0000FFu);
        QVERIFY(view.messages.empty());
        QCOMPARE(view.waits, 0);
        QCOMPARE(view.prepared, 0);
        QCOMPARE(game.GetScore(2), 40);
        QCOMPARE(game.GetScore(1), 20);
    }

    // Pieces left by a player who is out never win.
    void fullBoardOutPlayerWithMostPieces()
    {
        RecordingView view;
        Game game(view);
        view.game = &game;
        SetUp(game, "23");
        LoadBoard(game, {
            "1111111111", "1111111111", "1111111111", "1111111111", "1111111111",
            "1111111111", "2222222222", "2222233333", "3333333333", "3333333333",
        });
        game.CurrentPlayer = 3;
        game.NextTurn();
        QCOMPARE(game.GetScore(1), 60);
        QCOMPARE(view.winners.size(), size_t(1));
        QCOMPARE(view.winners[0].name, std::string("Фиолетовые!"));
    }

    // The move captured the last pieces of the player due next: the move goes
    // on to the player after it.
    void smashedPlayerDueNext()
    {
        RecordingView view;
        Game game(view);
        view.game = &game;
        SetUp(game, "1234");
        LoadBoard(game, {
            "1.........", "..........", "..........", "..........", "..........",
            "..........", "..........", "..........", "..........", "3........4",
        });
        game.CurrentPlayer = 1;
        game.NextTurn();
        QCOMPARE(view.messages, std::vector<std::vector<std::string>>{Lines({"Красные разбиты!"})});
        QCOMPARE(game.CurrentPlayer, 3);
        QCOMPARE(game.Players[2].Kind, pkOut);
        QCOMPARE(int(game.ActiveCount), 3);
        QCOMPARE(view.waits, 1);
        QCOMPARE(view.prepared, 1);
        QVERIFY(!game.GameOver);
    }

    // Two out in one turn share one display, in player order; the last
    // opponent gone, the one left wins.
    void twoEliminatedAndTheLastOneWins()
    {
        RecordingView view;
        Game game(view);
        view.game = &game;
        SetUp(game, "123");
        LoadBoard(game, kThreeShutIn);
        game.Board[9][9] = 1;  // no player 2 on the board
        game.CurrentPlayer = 1;
        game.NextTurn();
        QCOMPARE(view.messages,
                 std::vector<std::vector<std::string>>{Lines({"Красные разбиты!", "Фиолетовые закрыты!"})});
        QCOMPARE(view.waits, 1);
        QCOMPARE(int(game.ActiveCount), 1);
        QCOMPARE(game.CurrentPlayer, 1);
        QVERIFY(game.GameOver);
        QCOMPARE(view.winners.size(), size_t(1));
        QCOMPARE(view.winners[0].title, std::string("Победили"));
        QCOMPARE(view.winners[0].name, std::string("Синие!"));
        QCOMPARE(view.prepared, 0);
    }

    void blockedPlayerPieces_data()
    {
        QTest::addColumn<bool>("removeLosers");
        QTest::newRow("removed") << true;
        QTest::newRow("kept") << false;
    }
    void blockedPlayerPieces()
    {
        QFETCH(bool, removeLosers);
        RecordingView view;
        Game game(view);
        view.game = &game;
        SetUp(game, "123");
        game.RemoveLosers = removeLosers;
        LoadBoard(game, kThreeShutIn);
        game.CurrentPlayer = 1;
        game.NextTurn();
        QCOMPARE(view.messages, std::vector<std::vector<std::string>>{Lines({"Фиолетовые закрыты!"})});
        QVERIFY(game.SomeBlocked);
        QCOMPARE(int(game.BlockedSet), 1 << 3);
        QCOMPARE(game.GetScore(3), 0);
        QCOMPARE(game.CurrentPlayer, 2);

        view.Forget();
        game.RemoveBlockedPieces();
        QCOMPARE(game.Board[1][1], uint8_t(removeLosers ? 0 : 3));
        QCOMPARE(view.drawn.size(), size_t(removeLosers ? 1 : 0));

        // From the next turn on the panel counts the pieces left behind, and a
        // later removal does not take them.
        game.RemoveLosers = true;
        game.NextTurn();
        QCOMPARE(game.GetScore(3), removeLosers ? 0 : 1);
        game.RemoveBlockedPieces();
        QCOMPARE(game.Board[1][1], uint8_t(removeLosers ? 0 : 3));
    }

    // Move counts do not wrap at 256: exactly 256 moves keep a player in.
    void moreThan255MovesIsNotBlocked()
    {
        RecordingView view;
        Game game(view);
        view.game = &game;
        SetUp(game, "12");
        std::mt19937 rng(7);
        bool found = false;
        for (int attempt = 0; attempt < 200000 && !found; ++attempt) {
            for (int y = 1; y <= BoardSize; ++y)
                for (int x = 1; x <= BoardSize; ++x)
                    game.Board[x][y] = rng() % 100 < 14 ? 1 : 0;
            game.Board[10][10] = 2;
            int moves = 0;
            for (int y = 1; y <= BoardSize; ++y)
                for (int x = 1; x <= BoardSize; ++x)
                    if (game.Board[x][y] == 1)
                        for (int ty = std::max(1, y - 2); ty <= std::min(10, y + 2); ++ty)
                            for (int tx = std::max(1, x - 2); tx <= std::min(10, x + 2); ++tx)
                                moves += game.Board[tx][ty] == 0;
            found = moves == 256;
        }
        QVERIFY(found);
        game.CurrentPlayer = 2;
        game.NextTurn();
        QVERIFY(view.messages.empty());
        QVERIFY(game.IsInGame(1));
        QCOMPARE(game.CurrentPlayer, 1);
    }

    // Brought back by the settings while its message shows, a shut-in player
    // keeps its pieces when the message goes, and its panel counts them at once.
    void blockedPlayerBroughtBackDuringItsMessage()
    {
        RecordingView view;
        Game game(view);
        view.game = &game;
        SetUp(game, "123");
        LoadBoard(game, kThreeShutIn);
        game.CurrentPlayer = 1;
        view.duringWait = [&] {
            QCOMPARE(game.GetScore(3), 0);
            game.PlayerSettings[3] = {pkHuman, bhNormal};
            game.ActiveCount = 3;
            game.CopySettingsToPlayers();
            QCOMPARE(game.GetScore(3), 1);
            game.RemoveBlockedPieces();
        };
        game.NextTurn();
        QCOMPARE(game.Board[1][1], uint8_t(3));
        QCOMPARE(game.GetScore(3), 1);
        QCOMPARE(view.prepared, 1);
    }

    // The last players go out together: the game ends without a winner and
    // the player to move still names a player.
    void nobodyLeft()
    {
        RecordingView view;
        Game game(view);
        view.game = &game;
        SetUp(game, "12");
        LoadBoard(game, {
            "1333333333", "2333333333", "3333333333", "3333333333", "3333333333",
            "3333333333", "3333333333", "3333333333", "3333333333", "333333333.",
        });
        game.CurrentPlayer = 1;
        game.NextTurn();
        QCOMPARE(view.messages,
                 std::vector<std::vector<std::string>>{Lines({"Синие закрыты!", "Красные закрыты!"})});
        QCOMPARE(int(game.ActiveCount), 0);
        QVERIFY(game.GameOver);
        QVERIFY(game.CurrentPlayer >= 1 && game.CurrentPlayer <= 5);
        QVERIFY(view.winners.empty());
        QCOMPARE(view.noWinner, 1);
        QCOMPARE(view.prepared, 0);
    }

    // Brought back by the settings, an eliminated player with nothing on the
    // board goes out again, with its message.
    void playerBroughtBackGoesOutAgain()
    {
        RecordingView view;
        Game game(view);
        view.game = &game;
        SetUp(game, "124");
        LoadBoard(game, {
            "1.........", "..........", "..........", "..........", "..........",
            "..........", "..........", "..........", "..........", ".........4",
        });
        game.CurrentPlayer = 4;
        game.NextTurn();
        QCOMPARE(int(game.ActiveCount), 2);
        game.Players[2].Kind = pkComputer;
        game.ActiveCount = 3;
        view.Forget();
        game.NextTurn();
        QCOMPARE(view.messages, std::vector<std::vector<std::string>>{Lines({"Красные разбиты!"})});
        QCOMPARE(int(game.ActiveCount), 2);
    }
};

QTEST_APPLESS_MAIN(TestTurns)
#include "test_turns.moc"
