// The board's rules of a single move, and a match's start and its moves.

#include "BoardFixture.h"
#include "ManualClock.h"
#include "Match.h"
#include "RecordingListener.h"
#include "ScriptedAdvisor.h"

#include <QTest>

#include <cstdlib>
#include <random>

Q_DECLARE_METATYPE(BoardRows)
Q_DECLARE_METATYPE(CellPoint)
Q_DECLARE_METATYPE(Move)
Q_DECLARE_METATYPE(MoveKind)
Q_DECLARE_METATYPE(std::vector<CellPoint>)
Q_DECLARE_METATYPE(std::vector<RecordingListener::Drawn>)

namespace {
const char* const e = "..........";
const BoardRows kEmpty{e, e, e, e, e, e, e, e, e, e};

std::vector<CellPoint> Points(const CellList& list) { return {list.begin(), list.end()}; }

// Writes down how many cells had been drawn when the new game was told.
struct StartListener : RecordingListener {
    std::vector<size_t> drawnAtNewGame;
    void NewGame() override
    {
        RecordingListener::NewGame();
        drawnAtNewGame.push_back(drawn.size());
    }
};

// A match with a person or two and nobody to take a computer's turn.
struct Table {
    ManualClock clock;
    StartListener listener;
    ScriptedAdvisor advisor;
    Match match{listener, advisor, clock};
};
}  // namespace

class TestGame : public QObject {
    Q_OBJECT

private slots:
    // A start draws the board anew, then only the cells that differ from
    // what it showed before, each once.
    void startDrawsOnlyChanges_data()
    {
        QTest::addColumn<BoardRows>("next");
        QTest::addColumn<std::vector<RecordingListener::Drawn>>("drawn");
        QTest::newRow("to an empty board")
            << kEmpty << std::vector<RecordingListener::Drawn>{{{1, 1}, 0}, {{10, 1}, 0}, {{5, 5}, 0}, {{1, 10}, 0}};
        QTest::newRow("to a board that differs in three cells")
            << BoardRows{".........2", e, e, e, "....23....", e, e, e, e, "4........."}
            << std::vector<RecordingListener::Drawn>{{{1, 1}, 0}, {{5, 5}, 2}, {{6, 5}, 3}};
        QTest::newRow("to the same board")
            << BoardRows{"1........2", e, e, e, "....3.....", e, e, e, e, "4........."}
            << std::vector<RecordingListener::Drawn>{};
    }
    void startDrawsOnlyChanges()
    {
        QFETCH(BoardRows, next);
        QFETCH(std::vector<RecordingListener::Drawn>, drawn);
        Table t;
        const BoardRows first{"1........2", e, e, e, "....3.....", e, e, e, e, "4........."};
        t.match.Start(BoardFrom(first), KindsFrom("hhhh-"));
        QCOMPARE(t.listener.drawnAtNewGame, std::vector<size_t>{0});
        QCOMPARE(t.listener.drawn, (std::vector<RecordingListener::Drawn>{
                                       {{1, 1}, 1}, {{10, 1}, 2}, {{5, 5}, 3}, {{1, 10}, 4}}));

        t.listener.Forget();
        t.listener.drawnAtNewGame.clear();
        t.match.Start(BoardFrom(next), KindsFrom("hhhh-"));
        QCOMPARE(t.listener.newGames, 1);
        QCOMPARE(t.listener.drawnAtNewGame, std::vector<size_t>{0});
        QCOMPARE(t.listener.drawn, drawn);
        QCOMPARE(BoardText(t.match.Position()), BoardText(next));
    }

    void defaults()
    {
        Table t;
        QVERIFY(t.match.RemoveLosers());
        QVERIFY(!t.match.Paused());
        QCOMPARE(t.match.InGameCount(), 5);
        QCOMPARE(t.match.Settings(), DefaultPlayerSettings);
        QCOMPARE(t.match.Players(), t.match.Settings());
        QCOMPARE(t.match.Players()[1], (PlayerSlot{PlayerKind::Person, Behaviour::Normal}));
        QCOMPARE(t.match.Players()[5], (PlayerSlot{PlayerKind::Computer, Behaviour::Aggressive}));
        QCOMPARE(t.match.State(), TurnState::NotStarted);
        QCOMPARE(t.match.PlayerToMove(), 0);
        QCOMPARE(t.match.GameNumber(), 0u);
    }

    // A fresh game from the settings: the players in it on their start cells.
    void startGame_data()
    {
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QString>("panels");  // what the five panels read
        QTest::addColumn<int>("firstPlayer");
        QTest::newRow("everybody") << "hcccc" << "01 01 01 01 01" << 1;
        QTest::newRow("players 1 and 4") << "h--h-" << "01 -- -- 01 --" << 1;
        QTest::newRow("player 1 out") << "-hh-h" << "-- 01 01 -- 01" << 2;
    }
    void startGame()
    {
        QFETCH(QString, kinds);
        QFETCH(QString, panels);
        QFETCH(int, firstPlayer);
        Table t;
        const PlayerSlots settings = KindsFrom(kinds.toLatin1().constData());
        // A game before, that nobody could play.
        t.match.Start(BoardFrom(kEmpty), KindsFrom("hh---"));
        t.clock.Advance(0);
        QVERIFY(t.match.IsOver());
        t.listener.Forget();
        t.match.Pause();
        t.match.Resume(settings, true);

        QStringList shown;
        for (int p = 1; p <= PlayerCount; ++p) {
            const int32_t s = t.match.Score(p);
            shown << (s > 0 ? QString::asprintf("%.2d", s) : QStringLiteral("--"));
            QCOMPARE(t.match.Position().At(StartCells[p]), uint8_t(settings[p].kind != PlayerKind::Out ? p : 0));
        }
        QCOMPARE(shown.join(' '), panels);
        QCOMPARE(t.match.Position().Count(0), BoardSize * BoardSize - CountInPlay(settings));
        QCOMPARE(t.match.GameNumber(), 2u);
        QCOMPARE(t.match.Settings(), settings);
        QCOMPARE(t.match.PlayerToMove(), firstPlayer);
        QVERIFY(!t.match.IsOver());
        QCOMPARE(t.match.InGameCount(), CountInPlay(settings));
        // The first turn eliminates nobody and waits for one dispatch only.
        QVERIFY(t.listener.out.empty());
        QCOMPARE(t.match.State(), TurnState::Counting);
        QVERIFY(t.listener.handedOver.empty());
        QVERIFY(t.clock.RunNext());
        QCOMPARE(t.clock.NowMs(), int64_t(0));
        QCOMPARE(t.advisor.asked, std::vector<int>{firstPlayer});
        QCOMPARE(t.listener.handedOver, std::vector<int>{firstPlayer});
        QCOMPARE(t.match.State(), TurnState::AwaitingMove);
        // Nobody takes the computers' turns here: nothing else is due.
        QVERIFY(!t.clock.RunNext());
    }

    void targets_data()
    {
        QTest::addColumn<CellPoint>("piece");
        QTest::addColumn<std::vector<CellPoint>>("steps");
        QTest::addColumn<std::vector<CellPoint>>("jumps");
        QTest::newRow("corner") << CellPoint{1, 1} << std::vector<CellPoint>{{2, 1}, {1, 2}, {2, 2}}
                                << std::vector<CellPoint>{{3, 1}, {3, 2}, {1, 3}, {2, 3}, {3, 3}};
        QTest::newRow("middle") << CellPoint{5, 5}
                                << std::vector<CellPoint>{{4, 4}, {5, 4}, {6, 4}, {4, 5}, {6, 5}, {4, 6}, {5, 6}, {6, 6}}
                                << std::vector<CellPoint>{{3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {3, 4}, {7, 4}, {3, 5},
                                                          {7, 5}, {3, 6}, {7, 6}, {3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}};
        QTest::newRow("right edge") << CellPoint{10, 5}
                                    << std::vector<CellPoint>{{9, 4}, {10, 4}, {9, 6}, {10, 6}}
                                    << std::vector<CellPoint>{{8, 3}, {9, 3}, {8, 4}, {8, 5}, {8, 6}, {8, 7}, {9, 7}, {10, 7}};
    }
    void targets()
    {
        QFETCH(CellPoint, piece);
        QFETCH(std::vector<CellPoint>, steps);
        QFETCH(std::vector<CellPoint>, jumps);
        Board board;
        board.Set(piece, 1);
        // On the edge an own piece on (9,5) and an enemy on (10,3) take a cell
        // out of each list, whoever owns them.
        if (piece == CellPoint{10, 5}) {
            board.Set({9, 5}, 1);
            board.Set({10, 3}, 2);
        }
        QCOMPARE(Points(board.Steps(piece)), steps);
        QCOMPARE(Points(board.Jumps(piece)), jumps);
        QCOMPARE(board.KindOf({piece, steps.front()}), MoveKind::Copy);
        QCOMPARE(board.KindOf({piece, jumps.back()}), MoveKind::Jump);
        QCOMPARE(board.KindOf({piece, piece}), MoveKind::None);
        // Off the board nothing is a target, though it reads as empty.
        QCOMPARE(board.KindOf({piece, {piece.x + 1, piece.y}}), piece.x == BoardSize ? MoveKind::None : MoveKind::Copy);
        QCOMPARE(board.KindOf({piece, {piece.x + 2, piece.y}}),
                 piece.x >= BoardSize - 1 ? MoveKind::None : MoveKind::Jump);
    }

    void hemmedInPieceHasNoTargets()
    {
        const Board board = BoardFrom({"22222.....", "22222.....", "22122.....", "22222.....", "22222.....", e, e, e, e, e});
        QCOMPARE(board.Steps({3, 3}).size(), 0);
        QCOMPARE(board.Jumps({3, 3}).size(), 0);
        for (int y = 1; y <= BoardSize; ++y)
            for (int x = 1; x <= BoardSize; ++x)
                QCOMPARE(board.KindOf({{3, 3}, {x, y}}), MoveKind::None);
    }

    // Over many positions: the lists hold exactly the empty cells at distance
    // 1 and exactly 2, each once, in reading order; the kind of a move follows.
    void targetsMatchDistancesOnRandomBoards()
    {
        std::mt19937 rng(1234);
        Board board;
        for (int round = 0; round < 300; ++round) {
            const int density = round % 10;
            for (int y = 1; y <= BoardSize; ++y)
                for (int x = 1; x <= BoardSize; ++x)
                    board.Set({x, y}, int(rng() % 10) < density ? uint8_t(1 + rng() % 5) : 0);
            for (int py = 1; py <= BoardSize; ++py)
                for (int px = 1; px <= BoardSize; ++px) {
                    if (board.At(px, py) == 0)
                        continue;
                    std::vector<CellPoint> near, far;
                    for (int y = 1; y <= BoardSize; ++y)
                        for (int x = 1; x <= BoardSize; ++x) {
                            const int d = std::max(std::abs(x - px), std::abs(y - py));
                            const MoveKind kind = board.KindOf({{px, py}, {x, y}});
                            if (board.At(x, y) == 0 && d == 1)
                                near.push_back({x, y});
                            if (board.At(x, y) == 0 && d == 2)
                                far.push_back({x, y});
                            QCOMPARE(kind, board.At(x, y) != 0 || d > 2 ? MoveKind::None
                                           : d == 1                      ? MoveKind::Copy
                                                                         : MoveKind::Jump);
                        }
                    QCOMPARE(Points(board.Steps({px, py})), near);
                    QCOMPARE(Points(board.Jumps({px, py})), far);
                }
        }
    }

    // A copy leaves the piece where it was; a jump empties its origin before
    // the landing is drawn.
    void movesMade_data()
    {
        QTest::addColumn<Move>("move");
        QTest::addColumn<MoveKind>("kind");
        QTest::addColumn<std::vector<RecordingListener::Drawn>>("drawn");
        QTest::newRow("copy") << Move{{5, 5}, {6, 6}} << MoveKind::Copy
                              << std::vector<RecordingListener::Drawn>{{{6, 6}, 2}};
        QTest::newRow("jump") << Move{{5, 5}, {7, 5}} << MoveKind::Jump
                              << std::vector<RecordingListener::Drawn>{{{5, 5}, 0}, {{7, 5}, 2}};
    }
    void movesMade()
    {
        QFETCH(Move, move);
        QFETCH(MoveKind, kind);
        QFETCH(std::vector<RecordingListener::Drawn>, drawn);
        Table t;
        t.match.Start(BoardFrom({"1.........", e, e, e, "....2.....", e, e, e, e, e}), KindsFrom("hh---"), 1);
        t.clock.RunNext();
        QCOMPARE(t.match.PlayerToMove(), 2);
        t.listener.Forget();

        QVERIFY(t.match.Play(move));
        QCOMPARE(t.listener.drawn, drawn);
        QCOMPARE(t.listener.moves, std::vector<Move>{move});
        QCOMPARE(t.match.Position().At(move.from), uint8_t(kind == MoveKind::Copy ? 2 : 0));
        QCOMPARE(t.match.Position().At(move.to), uint8_t(2));
        QCOMPARE(t.match.LastMove().player, 2);
        QCOMPARE(t.match.LastMove().move, move);
        QCOMPARE(t.match.LastMove().kind, kind);
        QCOMPARE(t.match.LastMove().captures.size(), 0);
        QCOMPARE(t.match.State(), TurnState::Moving);
        // Made once: the same move again is not the mover's to make.
        QVERIFY(!t.match.Play(move));
    }

    // Only the move handed over, of the mover's piece, to a target of it.
    void playRefusesWhatIsNoMove_data()
    {
        QTest::addColumn<Move>("move");
        QTest::newRow("another player's piece") << Move{{1, 1}, {2, 2}};
        QTest::newRow("from an empty cell") << Move{{4, 4}, {3, 3}};
        QTest::newRow("onto a piece") << Move{{5, 5}, {5, 6}};
        QTest::newRow("onto itself") << Move{{5, 5}, {5, 5}};
        QTest::newRow("three cells away") << Move{{5, 5}, {8, 5}};
        QTest::newRow("off the board") << Move{{9, 5}, {11, 5}};
        QTest::newRow("no move at all") << NoMove;
    }
    void playRefusesWhatIsNoMove()
    {
        QFETCH(Move, move);
        Table t;
        const BoardRows rows{"1.........", e, e, e, "....2...2.", "....1.....", e, e, e, e};
        t.match.Start(BoardFrom(rows), KindsFrom("hh---"), 1);
        // Not yet handed over: not even a real move is taken.
        QVERIFY(!t.match.Play({{5, 5}, {6, 5}}));
        t.clock.RunNext();
        t.listener.Forget();

        QVERIFY(!t.match.Play(move));
        QVERIFY(t.listener.drawn.empty());
        QVERIFY(t.listener.moves.empty());
        QVERIFY(t.match.AwaitsPersonMove());
        QCOMPARE(BoardText(t.match.Position()), BoardText(rows));
        // The turn is still there to be played.
        QVERIFY(t.match.Play({{5, 5}, {6, 5}}));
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
        QTest::newRow("eight around, in reading order") << CellPoint{8, 3}
                                                        << std::vector<CellPoint>{{7, 2}, {8, 2}, {9, 2}, {7, 3}, {9, 3},
                                                                                  {7, 4}, {8, 4}, {9, 4}};
    }
    void captures()
    {
        QFETCH(CellPoint, landing);
        QFETCH(std::vector<CellPoint>, captured);
        const BoardRows rows{
            "12........", "3.....235.", "......4.2.", "...2..345.", "..........",
            ".....4....", "...3......", "........1.", "........11", "..........",
        };
        QCOMPARE(Points(BoardFrom(rows).CapturesAround(landing, 1)), captured);
    }

    // What the match takes and converts: the captures of a move made, out
    // players' pieces among them.
    void moveConvertsItsCaptures()
    {
        Table t;
        t.match.Start(BoardFrom({"1.........", e, e, "...2.4....", "...1......", e, e, e, e, "3........."}),
                      KindsFrom("hhh--"), 0);
        t.clock.RunNext();
        t.listener.Forget();
        QVERIFY(t.match.Play({{4, 5}, {5, 4}}));
        QCOMPARE(Points(t.match.LastMove().captures), (std::vector<CellPoint>{{4, 4}, {6, 4}}));
        QCOMPARE(t.listener.captures.size(), size_t(1));
        QCOMPARE(Points(t.listener.captures[0]), (std::vector<CellPoint>{{4, 4}, {6, 4}}));
        // Nobody held them: they converted at once, after the landing.
        QCOMPARE(t.listener.drawn,
                 (std::vector<RecordingListener::Drawn>{{{5, 4}, 1}, {{4, 4}, 1}, {{6, 4}, 1}}));
    }
};

// No application object is made, since the recording view takes the place of any window.
QTEST_APPLESS_MAIN(TestGame)
#include "test_game.moc"
