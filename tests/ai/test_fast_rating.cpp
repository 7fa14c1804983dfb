// The production rating reads the squares from bit sets instead of trying each move;
// here it must agree, field by field, with the plain move-by-move trial.

#include "BoardFixture.h"
#include "FixedRandom.h"
#include "Game.h"
#include "LiteralEvaluation.h"
#include "MoveEvaluator.h"
#include "RecordingView.h"

#include <QTest>

#include <random>
#include <vector>

namespace {
// Entries are numbered from 1, so slot 0 is skipped: a Count of 3 copies slots 1 to 3. Leaving out
// what lies beyond Count keeps leftovers of an earlier search from failing a comparison.
std::vector<CellPoint> Points(const TargetList& list)
{
    return {list.Points.begin() + 1, list.Points.begin() + 1 + list.Count};
}

// A position anywhere from nearly empty to nearly full, often with one player dominating,
// so that crowded tables of several hundred moves come up as well as sparse ones.
void RandomPosition(Game& game, std::mt19937& rng)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Drawn once per position, not per cell: this is what makes one board nearly empty and the
    // next nearly full.
    const double filled = unit(rng);
    const int favourite = std::uniform_int_distribution<int>(1, PlayerCount)(rng);
    const double favour = unit(rng);
    std::uniform_int_distribution<int> anyPlayer(1, PlayerCount);
    for (int y = 1; y <= BoardSize; ++y)
        for (int x = 1; x <= BoardSize; ++x) {
            uint8_t v = 0;
            if (unit(rng) < filled)
                v = static_cast<uint8_t>(unit(rng) < favour ? favourite : anyPlayer(rng));
            game.Board[x][y] = v;
        }
    // Nothing ties the player to move to the pieces or to the kinds drawn below: he may have no
    // piece at all, or be pkOut.
    game.CurrentPlayer = unit(rng) < 0.7 ? favourite : anyPlayer(rng);
    for (int p = 1; p <= PlayerCount; ++p)
        game.Players[p] = {unit(rng) < 0.2 ? pkOut : pkComputer,
                           static_cast<Behaviour>(std::uniform_int_distribution<int>(1, 3)(rng))};
    // Now and then a stale trial left behind by someone else.
    if (unit(rng) < 0.05) {
        // Trial mode is only switched on here, not off, so each round relies on the move choice
        // before it having ended the trial.
        game.TrialMode = true;
        game.TrialBoard[5][5] = 3;
    }
}
}  // namespace

// Each round deals one random position to two separate games, lets the fast and the literal rating
// choose a move, and compares their results, the questions put to the random source and the state
// left behind.
class TestFastRating : public QObject {
    Q_OBJECT

private slots:
    void agreesWithTheTrialOnRandomPositions()
    {
        std::mt19937 rng(20261218);
        RecordingView fastView, literalView;
        Game fastGame(fastView), literalGame(literalView);
        FixedRandom fastRandom, literalRandom;
        MoveEvaluator fast(fastRandom), literal(literalRandom);

        // Tallies of the rounds that reach each case. Without them, a change to RandomPosition
        // could leave only easy boards and the comparison would still pass.
        int crowded = 0, tied = 0, exposed = 0, empty = 0;
        for (int round = 0; round < 5000; ++round) {
            RandomPosition(fastGame, rng);
            // These are the fields that RandomPosition sets. One more set there must be copied
            // here too, or the two games start from different positions.
            literalGame.Board = fastGame.Board;
            literalGame.TrialBoard = fastGame.TrialBoard;
            literalGame.TrialMode = fastGame.TrialMode;
            literalGame.Players = fastGame.Players;
            literalGame.CurrentPlayer = fastGame.CurrentPlayer;
            fastRandom.pick = literalRandom.pick = std::uniform_int_distribution<int>(1, 12)(rng);
            const BoardArray before = fastGame.Board;

            fast.ChooseMove(fastGame);
            LiteralChooseMove(literal, literalGame, literalRandom);

            const QByteArray where = QByteArray::fromStdString("round " + std::to_string(round) + "\n" +
                                                               BoardText(before));
            QVERIFY2(fast.Candidates == literal.Candidates, where);
            QCOMPARE(fast.CandidateCount, literal.CandidateCount);
            QCOMPARE(fast.BestFrom, literal.BestFrom);
            QCOMPARE(fast.BestTo, literal.BestTo);
            QCOMPARE(fast.HintIndex, literal.HintIndex);
            QCOMPARE(fast.BestScore, literal.BestScore);
            QCOMPARE(fast.Ties, literal.Ties);
            QCOMPARE(fast.RatedText, literal.RatedText);
            QCOMPARE(fast.TiesText, literal.TiesText);
            // Equal moves are not enough: the random source must have been asked the same as well.
            QCOMPARE(fastRandom.asked, literalRandom.asked);

            QVERIFY(!fastGame.TrialMode);
            QVERIFY2(fastGame.Board == before, where);
            // Compared with the literal game and not with an earlier copy: the trial board may
            // change, but in the same way for both.
            QVERIFY2(fastGame.TrialBoard == literalGame.TrialBoard, where);
            QCOMPARE(Points(fastGame.StepTargets), Points(literalGame.StepTargets));
            QCOMPARE(Points(fastGame.JumpTargets), Points(literalGame.JumpTargets));
            QVERIFY(fastView.drawn.empty());

            crowded += fast.CandidateCount > 350;
            tied += fast.Ties > 1;
            empty += fast.CandidateCount == 0;
            // Counts positions, not moves: the first exposed candidate ends the search.
            for (int n = 1; n <= fast.CandidateCount; ++n)
                if (fast.Candidates[n].Exposed) {
                    ++exposed;
                    break;
                }
        }
        // The positions must have reached the cases that matter.
        QVERIFY(crowded > 100);
        QVERIFY(tied > 1000);
        QVERIFY(exposed > 1000);
        QVERIFY(empty > 10);
    }
};

QTEST_APPLESS_MAIN(TestFastRating)
#include "test_fast_rating.moc"
