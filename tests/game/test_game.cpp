// The game state and the rules of a single move.

#include "BoardFixture.h"
#include "Game.h"
#include "RecordingView.h"

#include <QTest>

#include <cstdlib>
#include <random>

// Drives a Game directly and reads the outcome from its public boards, lists and counters, and
// from a RecordingView that notes what it was asked to draw or show. The view is made first
// because the game takes it in its constructor, and is then given a pointer back to the game
// before any move. Cells are addressed from 1 as Board[x][y], while boards written as text list
// the rows from top to bottom. The cases go from setting one cell, through starting a game and
// finding targets, to making a move and collecting its captures.
Q_DECLARE_METATYPE(CellPoint)
Q_DECLARE_METATYPE(std::vector<CellPoint>)

namespace {
// Ten rows of ten characters, a dot for an empty cell and a digit for the owner of a piece.
const BoardRows kEmpty{
    "..........", "..........", "..........", "..........", "..........",
    "..........", "..........", "..........", "..........", "..........",
};

// The list's entries sit at 1..Count and index 0 is skipped: with Count 3 this copies Points[1] to
// Points[3], with Count 0 it gives an empty vector.
std::vector<CellPoint> Points(const TargetList& list)
{
    return {list.Points.begin() + 1, list.Points.begin() + 1 + list.Count};
}
}  // namespace

class TestGame : public QObject {
    Q_OBJECT

private slots:
    // Only a real change reaches the screen, and exactly once.
    void setCellDrawsOnlyChanges()
    {
        RecordingView view;
        Game game(view);
        view.game = &game;
        // The cell is already 0 in a new game, so this is no change and must not draw.
        game.SetCell(3, 4, 0);
        QVERIFY(view.drawn.empty());
        game.SetCell(3, 4, 2);
        game.SetCell(3, 4, 2);
        QCOMPARE(view.drawn, (std::vector<RecordingView::Drawn>{{3, 4, 2}}));
        QCOMPARE(game.Board[3][4], uint8_t(2));
    }

    // The evaluation's scratch board: writes stay there and nothing is drawn.
    void trialModeWorksOnACopy()
    {
        RecordingView view;
        Game game(view);
        view.game = &game;
        game.SetCell(1, 1, 1);
        // Drops the drawing of the real piece, so that the checks for an empty record speak of the
        // trial writes alone.
        view.Forget();

        game.SetTrialMode(true);
        game.SetCell(2, 2, 3);
        QCOMPARE(game.GetCell(2, 2), uint8_t(3));
        QCOMPARE(game.GetCell(1, 1), uint8_t(1));
        QCOMPARE(game.Board[2][2], uint8_t(0));
        QVERIFY(view.drawn.empty());

        // Switching on again keeps the trial position...
        game.SetTrialMode(true);
        QCOMPARE(game.GetCell(2, 2), uint8_t(3));

        // ...leaving keeps it too, and the real board answers again...
        game.SetTrialMode(false);
        QCOMPARE(game.GetCell(2, 2), uint8_t(0));
        // The trial board still holds the 3 although GetCell now answers from the real board.
        QCOMPARE(game.TrialBoard[2][2], uint8_t(3));

        // ...and only off-then-on starts again from the real board.
        game.SetTrialMode(true);
        QCOMPARE(game.GetCell(2, 2), uint8_t(0));
        game.SetTrialMode(false);
        QVERIFY(view.drawn.empty());
    }

    void clearBoardDrawsOnlyOccupiedCells()
    {
        RecordingView view;
        Game game(view);
        view.game = &game;
        LoadBoard(game, {
            "1........2", "..........", "..........", "..........", "....3.....",
            "..........", "..........", "..........", "..........", "4.........",
        });
        game.ClearBoard();
        QCOMPARE(view.repaints, 1);
        // The record covers everything since the view was made, so loading the board adds nothing
        // to it. The pieces are cleared in reading order: (1,1) and (10,1) from the first row,
        // then (5,5), then (1,10).
        QCOMPARE(view.drawn, (std::vector<RecordingView::Drawn>{{1, 1, 0}, {10, 1, 0}, {5, 5, 0}, {1, 10, 0}}));
        QCOMPARE(BoardText(game.Board), BoardText(kEmpty));
    }

    void defaults()
    {
        RecordingView view;
        Game game(view);
        view.game = &game;
        game.SetDefaults();
        QVERIFY(game.RemoveLosers);
        QCOMPARE(int(game.ActiveCount), 5);
        // The players in the game start out as a copy of the settings.
        QCOMPARE(game.Players, game.PlayerSettings);
        QCOMPARE(game.Players[1], (PlayerSlot{pkHuman, bhNormal}));
        QCOMPARE(game.Players[5], (PlayerSlot{pkComputer, bhAggressive}));
        QCOMPARE(QString::fromUtf8(PlayerInfo[4].Name), QStringLiteral("Зелёные"));
    }

    void startGame_data()
    {
        QTest::addColumn<QString>("inPlay");     // digits of the players in the game
        QTest::addColumn<QString>("panels");     // what the five panels read
        QTest::addColumn<int>("firstPlayer");
        // Each player in the game starts with one piece and its panel reads 01; a player who is
        // out reads --. The first to move is the lowest number in the game, so 2 when player 1 is
        // out.
        QTest::newRow("everybody") << "12345" << "01 01 01 01 01" << 1;
        QTest::newRow("players 1 and 4") << "14" << "01 -- -- 01 --" << 1;
        QTest::newRow("player 1 out") << "235" << "-- 01 01 -- 01" << 2;
    }
    void startGame()
    {
        QFETCH(QString, inPlay);
        QFETCH(QString, panels);
        QFETCH(int, firstPlayer);
        RecordingView view;
        Game game(view);
        view.game = &game;
        game.SetDefaults();
        for (int p = 1; p <= PlayerCount; ++p)
            if (!inPlay.contains(QChar('0' + p)))
                game.Players[p].Kind = pkOut;
        // The count has to agree with the kinds set above, as the check after the start expects it
        // unchanged.
        game.ActiveCount = uint8_t(inPlay.size());
        // Set beforehand so that the check below proves that StartGame clears it.
        game.GameOver = true;
        game.StartGame();

        QStringList shown;
        for (int p = 1; p <= PlayerCount; ++p) {
            const int32_t s = game.GetScore(p);
            shown << (s > 0 ? QString::asprintf("%.2d", s) : QStringLiteral("--"));
            QCOMPARE(game.Board[StartCells[p].x][StartCells[p].y], uint8_t(inPlay.contains(QChar('0' + p)) ? p : 0));
        }
        QCOMPARE(shown.join(' '), panels);
        QCOMPARE(game.CurrentPlayer, firstPlayer);
        QVERIFY(!game.GameOver);
        QCOMPARE(int(game.ActiveCount), inPlay.size());
        // The first turn eliminates nobody and waits for one dispatch only.
        QVERIFY(view.messages.empty());
        QCOMPARE(view.waits, 1);
        QCOMPARE(view.prepared, 1);
    }

    void findTargets_data()
    {
        QTest::addColumn<CellPoint>("piece");
        QTest::addColumn<std::vector<CellPoint>>("steps");
        QTest::addColumn<std::vector<CellPoint>>("jumps");
        QTest::newRow("corner") << CellPoint{1, 1} << std::vector<CellPoint>{{2, 1}, {1, 2}, {2, 2}}
                                << std::vector<CellPoint>{{3, 1}, {3, 2}, {1, 3}, {2, 3}, {3, 3}};
        // The full 5 x 5 square around the piece less its centre: 8 steps and 16 jumps.
        QTest::newRow("middle") << CellPoint{5, 5}
                                << std::vector<CellPoint>{{4, 4}, {5, 4}, {6, 4}, {4, 5}, {6, 5}, {4, 6}, {5, 6}, {6, 6}}
                                << std::vector<CellPoint>{{3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {3, 4}, {7, 4}, {3, 5},
                                                          {7, 5}, {3, 6}, {7, 6}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}};
        // At x = 10 the square is cut to columns 8..10, which leaves 5 steps and 9 jumps; the two
        // occupied cells set in the test bring them to 4 and 8.
        QTest::newRow("right edge") << CellPoint{10, 5}
                                    << std::vector<CellPoint>{{9, 4}, {10, 4}, {9, 6}, {10, 6}}
                                    << std::vector<CellPoint>{{8, 3}, {9, 3}, {8, 4}, {8, 5}, {8, 6}, {8, 7}, {9, 7}, {10, 7}};
    }
    void findTargets()
    {
        QFETCH(CellPoint, piece);
        QFETCH(std::vector<CellPoint>, steps);
        QFETCH(std::vector<CellPoint>, jumps);
        RecordingView view;
        Game game(view);
        view.game = &game;
        // On the edge an own piece on (9,5) and an enemy on (10,3) take a cell
        // out of each list, whoever owns them.
        game.Board[piece.x][piece.y] = 1;
        if (piece == CellPoint{10, 5}) {
            game.Board[9][5] = 1;
            game.Board[10][3] = 2;
        }
        game.FindTargets(piece);
        QCOMPARE(Points(game.StepTargets), steps);
        QCOMPARE(Points(game.JumpTargets), jumps);
        // TargetKind answers from the lists that FindTargets has just filled: 1 for a step, 2 for
        // a jump, 0 for any other cell, the piece's own included.
        QCOMPARE(game.TargetKind(steps.front()), 1);
        QCOMPARE(game.TargetKind(jumps.back()), 2);
        QCOMPARE(game.TargetKind(piece), 0);
    }

    void hemmedInPieceHasNoTargets()
    {
        RecordingView view;
        Game game(view);
        view.game = &game;
        LoadBoard(game, {
            "22222.....", "22222.....", "22122.....", "22222.....", "22222.....",
            "..........", "..........", "..........", "..........", "..........",
        });
        // The piece at (3,3) has its whole 5 x 5 square filled, so no cell at distance 1 or 2 is
        // empty.
        game.FindTargets({3, 3});
        QCOMPARE(game.StepTargets.Count, 0);
        QCOMPARE(game.JumpTargets.Count, 0);
        for (int y = 1; y <= BoardSize; ++y)
            for (int x = 1; x <= BoardSize; ++x)
                QCOMPARE(game.TargetKind({x, y}), 0);
    }

    // Over many positions: the lists hold exactly the empty cells at distance
    // 1 and exactly 2, each once, in reading order.
    void targetsMatchDistancesOnRandomBoards()
    {
        // A fixed seed gives the same boards on each run, so a failure can be repeated.
        std::mt19937 rng(1234);
        RecordingView view;
        Game game(view);
        view.game = &game;
        for (int round = 0; round < 300; ++round) {
            // Runs from 0 to 9 and fills about that many tenths of the board, from empty to nearly
            // full; 300 rounds give 30 boards of each density.
            const int density = round % 10;
            for (int y = 1; y <= BoardSize; ++y)
                for (int x = 1; x <= BoardSize; ++x)
                    game.Board[x][y] = int(rng() % 10) < density ? uint8_t(1 + rng() % 5) : 0;
            for (int py = 1; py <= BoardSize; ++py)
                for (int px = 1; px <= BoardSize; ++px) {
                    if (game.Board[px][py] == 0)
                        continue;
                    game.FindTargets({px, py});
                    std::vector<CellPoint> near, far;
                    for (int y = 1; y <= BoardSize; ++y)
                        for (int x = 1; x <= BoardSize; ++x) {
                            // The larger of the two differences, so a diagonal counts as one: from
                            // (5,5) to (7,6) it is max(2, 1) = 2, a jump.
                            const int d = std::max(std::abs(x - px), std::abs(y - py));
                            if (game.Board[x][y] == 0 && d == 1)
                                near.push_back({x, y});
                            if (game.Board[x][y] == 0 && d == 2)
                                far.push_back({x, y});
                        }
                    // The loops above go row by row, so comparing the vectors checks the order of
                    // the targets as well as the set.
                    QCOMPARE(Points(game.StepTargets), near);
                    QCOMPARE(Points(game.JumpTargets), far);
                }
        }
    }

    void stepClonesAndJumpEmpties()
    {
        RecordingView view;
        Game game(view);
        view.game = &game;
        game.CurrentPlayer = 2;
        game.SetCell(5, 5, 2);
        view.Forget();
        // The last argument is the kind of move as TargetKind gives it: 1 leaves the origin
        // occupied, 2 empties it.
        game.ApplyMove({5, 5}, {6, 6}, 1);
        QCOMPARE(game.Board[5][5], uint8_t(2));
        QCOMPARE(game.Board[6][6], uint8_t(2));
        game.ApplyMove({5, 5}, {7, 5}, 2);
        QCOMPARE(game.Board[5][5], uint8_t(0));
        QCOMPARE(game.Board[7][5], uint8_t(2));
        // The origin empties before the landing is drawn.
        QCOMPARE(view.drawn, (std::vector<RecordingView::Drawn>{{6, 6, 2}, {5, 5, 0}, {7, 5, 2}}));
    }

    void captures_data()
    {
        QTest::addColumn<CellPoint>("landing");
        QTest::addColumn<std::vector<CellPoint>>("captured");
        // Player 1 moves. Player 4 is out of the game but its pieces still convert.
        QTest::newRow("corner sees three neighbours") << CellPoint{1, 1} << std::vector<CellPoint>{{2, 1}, {1, 2}};
        QTest::newRow("between an opponent and an out player") << CellPoint{5, 5}
                                                               << std::vector<CellPoint>{{4, 4}, {6, 6}};
        QTest::newRow("own pieces and empty cells only") << CellPoint{9, 9} << std::vector<CellPoint>{};
        // The neighbours belong to players 2, 3, 4 and 5, so this one landing covers every
        // opponent, the one who is out among them.
        QTest::newRow("eight around, in reading order") << CellPoint{8, 3}
                                                        << std::vector<CellPoint>{{7, 2}, {8, 2}, {9, 2}, {7, 3}, {9, 3},
                                                                                  {7, 4}, {8, 4}, {9, 4}};
    }
    void captures()
    {
        QFETCH(CellPoint, landing);
        QFETCH(std::vector<CellPoint>, captured);
        RecordingView view;
        Game game(view);
        view.game = &game;
        game.SetDefaults();
        game.Players[4].Kind = pkOut;
        LoadBoard(game, {
            "12........", "3.....235.", "......4.2.", "...2..345.", "..........",
            ".....4....", "...3......", "........1.", "........11", "..........",
        });
        // Decides whose pieces count as own: around (9,9) there are only pieces of player 1, and
        // the list stays empty.
        game.CurrentPlayer = 1;
        const TargetList list = game.CollectCaptures(landing);
        QCOMPARE(Points(list), captured);
    }
};

// No application object is made, since the recording view takes the place of any window.
QTEST_APPLESS_MAIN(TestGame)
#include "test_game.moc"
