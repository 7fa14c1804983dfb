// The computer player's rating of moves, its choice among ties and the hint.

#include "BoardFixture.h"
#include "FixedRandom.h"
#include "Game.h"
#include "MoveEvaluator.h"
#include "RecordingView.h"

#include <QTest>

#include <cstdlib>

// These types travel through test data columns as QVariant values, which needs them declared to
// the meta-type system at global scope.
Q_DECLARE_METATYPE(BoardRows)
Q_DECLARE_METATYPE(CellPoint)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {
// Blues at (2,2), (3,2), (2,3); Reds at (5,2), (4,4), (1,5).
const BoardRows kWorked{
    "..........", ".11.2.....", ".1........", "...2......", "2.........",
    "..........", "..........", "..........", "..........", "..........",
};

// Sets up a position with the Blues to move and the given behaviour.
void Setup(Game& game, const BoardRows& rows, int behaviour, int mover = 1)
{
    // The defaults come first because the lines below replace the kind and behaviour of every
    // player. The mover is used as an index into Players, so it has to be a real player's number.
    game.SetDefaults();
    for (int p = 1; p <= PlayerCount; ++p)
        game.Players[p] = {pkComputer, bhNormal};
    game.Players[mover].Behaviour = static_cast<Behaviour>(behaviour);
    LoadBoard(game, rows);
    game.CurrentPlayer = mover;
}

// Returns 0 when the move is not in the table; candidates are numbered from 1, so 0 cannot be
// mistaken for one.
int IndexOf(const MoveEvaluator& ev, CellPoint from, CellPoint to)
{
    for (int n = 1; n <= ev.CandidateCount; ++n)
        if (ev.Candidates[n].From == from && ev.Candidates[n].To == to)
            return n;
    return 0;
}

// The larger of the two offsets tells the kind of move: (2,2) to (3,3) gives 1, a step, and (2,2)
// to (4,3) gives 2, a jump.
int Distance(CellPoint a, CellPoint b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }
}  // namespace

// Tests that rate moves build their own Game on a RecordingView and give the evaluator a
// FixedRandom, so the choice among ties is set by the test. A slot whose name ends in _data
// supplies the rows for the slot of the same name, which runs once per row.
class TestEvaluation : public QObject {
    Q_OBJECT

private slots:
    // The table comes by origin in reading order, steps before jumps, targets in reading order.
    void workedExampleGeneration()
    {
        RecordingView view;
        Game game(view);
        FixedRandom random;
        MoveEvaluator ev(random);
        Setup(game, kWorked, bhNormal);
        ev.ChooseMove(game);

        // The three Blues have 12, 15 and 15 moves. The table has one entry more because entry 0
        // is unused.
        QCOMPARE(ev.CandidateCount, 42);
        QCOMPARE(int(ev.Candidates.size()), 43);
        const std::vector<CellPoint> firstTwelve{
            {1, 1}, {2, 1}, {3, 1}, {1, 2}, {1, 3}, {3, 3},  // steps
            {4, 1}, {4, 2}, {4, 3}, {1, 4}, {2, 4}, {3, 4},  // jumps
        };
        for (int n = 1; n <= 12; ++n) {
            QCOMPARE(ev.Candidates[n].From, (CellPoint{2, 2}));
            QCOMPARE(ev.Candidates[n].To, firstTwelve[n - 1]);
            QCOMPARE(ev.Candidates[n].IsJump, n > 6);
        }
        // The piece at (3,2) comes before the one at (2,3) because its row is higher on the board,
        // although its column is further right.
        for (int n = 13; n <= 27; ++n)
            QCOMPARE(ev.Candidates[n].From, (CellPoint{3, 2}));
        for (int n = 28; n <= 42; ++n)
            QCOMPARE(ev.Candidates[n].From, (CellPoint{2, 3}));
        for (int n = 1; n <= 42; ++n) {
            const Candidate& c = ev.Candidates[n];
            QCOMPARE(Distance(c.From, c.To), c.IsJump ? 2 : 1);
            // The board is indexed by column and then row, while the position's strings are rows.
            // A target has to be empty on the real board.
            QCOMPARE(game.Board[c.To.x][c.To.y], uint8_t(0));
            // Order is compared only within one origin and one kind of move, since the targets
            // start again from the top when either changes. The comparison is strict, so a target
            // listed twice would fail too.
            if (n > 1 && c.From == ev.Candidates[n - 1].From && c.IsJump == ev.Candidates[n - 1].IsJump) {
                const CellPoint prev = ev.Candidates[n - 1].To;
                QVERIFY(prev.y < c.To.y || (prev.y == c.To.y && prev.x < c.To.x));
            }
        }
    }

    void workedExampleRows_data()
    {
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<int>("n");
        QTest::addColumn<CellPoint>("from");
        QTest::addColumn<CellPoint>("to");
        QTest::addColumn<int>("captured");
        QTest::addColumn<bool>("exposed");
        QTest::addColumn<int>("score");
        struct Row {
            int n;
            CellPoint from, to;
            int captured;
            bool exposed;
            int scores[3];
        };
        // Rows 9 and 39 both jump to (4,3) and take two. From (2,2) no Red is left within two
        // cells, so the jump is not exposed. From (2,3) the Red at (1,5) is still in reach and the
        // two other Blues beside the origin cost a point each. That leaves 0, and the cautious
        // player takes off 2 more, giving -2 against 3 for row 9.
        const Row rows[] = {
            {6, {2, 2}, {3, 3}, 1, false, {5, 6, 6}},
            {18, {3, 2}, {4, 3}, 2, false, {5, 6, 8}},
            {9, {2, 2}, {4, 3}, 2, false, {3, 4, 7}},
            {39, {2, 3}, {4, 3}, 2, true, {-2, 1, 5}},
        };
        // The empty first name lets the behaviour number 1 to 3 serve as the index, while the
        // scores array starts at 0 and needs b - 1.
        const char* names[] = {"", "cautious", "normal", "aggressive"};
        for (int b = 1; b <= 3; ++b)
            for (const Row& r : rows)
                QTest::addRow("%s %d", names[b], r.n)
                    << b << r.n << r.from << r.to << r.captured << r.exposed << r.scores[b - 1];
    }

    void workedExampleRows()
    {
        QFETCH(int, behaviour);
        QFETCH(int, n);
        RecordingView view;
        Game game(view);
        FixedRandom random;
        MoveEvaluator ev(random);
        Setup(game, kWorked, behaviour);
        ev.ChooseMove(game);

        const Candidate& c = ev.Candidates[n];
        // QTEST compares with the column of that name in the current data row, so these columns
        // need no QFETCH.
        QTEST(c.From, "from");
        QTEST(c.To, "to");
        QTEST(c.Captured, "captured");
        QCOMPARE(c.Captures, c.Captured > 0);
        QTEST(c.Exposed, "exposed");
        QTEST(c.Score, "score");
    }

    void workedExampleChoice_data()
    {
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<int>("bestScore");
        QTest::addColumn<std::vector<int>>("best");
        // Candidates 6, 17 and 30 bring each of the three Blues to (3,3) and take one; 18 goes to
        // (4,3) and takes two. The three have two more own pieces beside the landing, worth one
        // point, which evens out the extra capture.
        QTest::newRow("cautious") << 1 << 5 << std::vector<int>{6, 17, 18, 30};
        QTest::newRow("normal") << 2 << 6 << std::vector<int>{6, 17, 18, 30};
        // Here every captured piece counts two points more, so candidate 18 reaches 8 while 6
        // stops at 6, and the tie is gone.
        QTest::newRow("aggressive") << 3 << 8 << std::vector<int>{18};
    }

    // The draw picks the k-th best in table order; the hint index stays on the first.
    void workedExampleChoice()
    {
        QFETCH(int, behaviour);
        QFETCH(int, bestScore);
        QFETCH(std::vector<int>, best);
        const int ties = int(best.size());
        // Each k gets a new evaluator and a new draw, so the record of what was asked holds this
        // one evaluation.
        for (int k = 1; k <= ties; ++k) {
            RecordingView view;
            Game game(view);
            FixedRandom random;
            random.pick = k;
            MoveEvaluator ev(random);
            Setup(game, kWorked, behaviour);
            ev.ChooseMove(game);

            // The ties are gathered from the table itself and not from the evaluator's count, so a
            // wrong score and a wrong count show up separately.
            std::vector<int> found;
            for (int n = 1; n <= ev.CandidateCount; ++n)
                if (ev.Candidates[n].Score == ev.BestScore)
                    found.push_back(n);
            QCOMPARE(found, best);
            QCOMPARE(ev.BestScore, bestScore);
            QCOMPARE(ev.HintIndex, best.front());
            QCOMPARE(ev.Ties, ties);
            // The draw counts among the best, not in the whole table: k = 3 means candidate 18 in
            // the first two rows.
            QCOMPARE(ev.BestFrom, ev.Candidates[best[k - 1]].From);
            QCOMPARE(ev.BestTo, ev.Candidates[best[k - 1]].To);
            // A single best move draws nothing.
            QCOMPARE(random.asked, ties > 1 ? std::vector<int32_t>{ties} : std::vector<int32_t>{});
            QCOMPARE(ev.RatedText, std::string("Рассмотрено 42 ходов"));
            QCOMPARE(ev.TiesText, "Лучших вариантов: " + std::to_string(ties) + " шт.");
        }
    }

    void aggressiveSingleBest()
    {
        RecordingView view;
        Game game(view);
        FixedRandom random;
        MoveEvaluator ev(random);
        Setup(game, kWorked, bhAggressive);
        // The same evaluator rates the position three times, so results left over from one round
        // would show in the next. The draw's record covers all three rounds.
        for (int round = 0; round < 3; ++round) {
            ev.ChooseMove(game);
            QCOMPARE(ev.BestFrom, (CellPoint{3, 2}));
            QCOMPARE(ev.BestTo, (CellPoint{4, 3}));
            QCOMPARE(ev.HintIndex, 18);
            QCOMPARE(ev.TiesText, std::string("Лучших вариантов: 1 шт."));
        }
        QVERIFY(random.asked.empty());
    }

    // One move on a small position, rated for all three behaviours.
    void singleMove_data()
    {
        QTest::addColumn<BoardRows>("rows");
        QTest::addColumn<CellPoint>("from");
        QTest::addColumn<CellPoint>("to");
        QTest::addColumn<int>("captured");
        QTest::addColumn<bool>("exposed");
        QTest::addColumn<std::vector<int>>("scores");  // cautious, normal, aggressive
        const char* e = "..........";

        // The Red at (3,3) is within two cells of the origin, but no own piece stands beside it,
        // so nothing is exposed. The cautious and the normal player give the point for an
        // unexposed move; the aggressive one gives none.
        QTest::newRow("jump with no own piece beside its origin, enemy close")
            << BoardRows{e, e, "..2.......", e, "....1.....", e, e, e, e, e}
            << CellPoint{5, 5} << CellPoint{7, 5} << 0 << false << std::vector<int>{1, 1, 0};
        // The Blue at (5,4) would be left open, but the only Red near is converted by the landing,
        // and reach is judged after conversion.
        QTest::newRow("jump converting the only enemy in reach of its origin")
            << BoardRows{e, e, e, "....1.2...", "....1.....", e, e, e, e, e}
            << CellPoint{5, 5} << CellPoint{7, 5} << 1 << false << std::vector<int>{2, 3, 4};
        QTest::newRow("exposed jump, one own piece beside the origin")
            << BoardRows{e, e, "..2.......", "....1.....", "....1.....", e, e, e, e, e}
            << CellPoint{5, 5} << CellPoint{7, 5} << 0 << true << std::vector<int>{-3, -1, -1};
        // Two neighbours cost a point each. The cautious player subtracts 2 once for the exposure,
        // not once per neighbour, which gives -4.
        QTest::newRow("exposed jump, two own pieces beside the origin")
            << BoardRows{e, e, "..2.......", "....1.....", "...11.....", e, e, e, e, e}
            << CellPoint{5, 5} << CellPoint{7, 5} << 0 << true << std::vector<int>{-4, -2, -2};
        // The Red at (6,4) is taken for a point and then costs one as an open neighbour, because
        // the Red at (3,5) still reaches the origin. From that 0 the aggressive player adds 1 for
        // capturing and 2 for the piece, making 3.
        QTest::newRow("a converted piece beside the origin counts as own")
            << BoardRows{e, e, e, ".....2....", "..2.1.....", e, e, e, e, e}
            << CellPoint{5, 5} << CellPoint{7, 5} << 1 << true << std::vector<int>{-2, 1, 3};
        // One own piece by the landing is halved to 0, so the score before the behaviour is 2: one
        // for the step and one for the capture. The next row has two own pieces and comes out a
        // point higher for each behaviour.
        QTest::newRow("step whose origin is the only own piece by the landing")
            << BoardRows{e, e, e, e, "....1.2...", e, e, e, e, e}
            << CellPoint{5, 5} << CellPoint{6, 5} << 1 << false << std::vector<int>{4, 5, 5};
        QTest::newRow("step with two own pieces by the landing")
            << BoardRows{e, e, e, ".....1....", "....1.2...", e, e, e, e, e}
            << CellPoint{5, 5} << CellPoint{6, 5} << 1 << false << std::vector<int>{5, 6, 6};
        // Four own pieces surround the landing and would add 2, but they count only when an enemy
        // is beside it as well. The Red in the far corner is out of reach.
        QTest::newRow("step next to own pieces only gains nothing from them")
            << BoardRows{e, e, e, ".....11...", "....1.....", "......1...", e, e, e, "2........."}
            << CellPoint{5, 5} << CellPoint{6, 5} << 0 << false << std::vector<int>{3, 3, 1};
        // Three captures give 3 points, and the aggressive player adds 1 for capturing and 6 for
        // the pieces, making 10.
        QTest::newRow("corner landing has three neighbours")
            << BoardRows{".21.......", "22........", e, e, e, e, e, e, e, e}
            << CellPoint{3, 1} << CellPoint{1, 1} << 3 << false << std::vector<int>{4, 5, 10};
        QTest::newRow("edge landing has five neighbours, an out player's pieces convert too")
            << BoardRows{"...2.3....", "...323....", "....1.....", e, e, e, e, e, e, e}
            << CellPoint{5, 3} << CellPoint{5, 1} << 5 << false << std::vector<int>{6, 7, 16};
    }

    void singleMove()
    {
        QFETCH(BoardRows, rows);
        QFETCH(CellPoint, from);
        QFETCH(CellPoint, to);
        QFETCH(std::vector<int>, scores);
        for (int b = 1; b <= 3; ++b) {
            RecordingView view;
            Game game(view);
            FixedRandom random;
            MoveEvaluator ev(random);
            Setup(game, rows, b);
            // This has to follow Setup, which makes every player a computer. It matters for the
            // row with pieces of player 3, which are captured like the others.
            game.Players[3].Kind = pkOut;
            ev.ChooseMove(game);

            const int n = IndexOf(ev, from, to);
            // Entry 0 exists but is no candidate, so a move that was not found has to stop the
            // test before the table is read.
            QVERIFY(n > 0);
            const Candidate& c = ev.Candidates[n];
            QCOMPARE(c.IsJump, Distance(from, to) == 2);
            QTEST(c.Captured, "captured");
            QCOMPARE(c.Captures, c.Captured > 0);
            QTEST(c.Exposed, "exposed");
            QCOMPARE(c.Score, scores[b - 1]);
            // A step is never exposed.
            for (int i = 1; i <= ev.CandidateCount; ++i)
                QVERIFY(ev.Candidates[i].IsJump || !ev.Candidates[i].Exposed);
        }
    }

    // The evaluation works on a copy: the real board, the screen and the mode are as before,
    // and a second evaluation of the same position gives the same table.
    void evaluationLeavesNoTrace()
    {
        RecordingView view;
        Game game(view);
        FixedRandom random;
        MoveEvaluator ev(random);
        Setup(game, kWorked, bhCautious);
        // A copy taken before rating, for comparing the whole real board afterwards.
        const BoardArray before = game.Board;

        ev.ChooseMove(game);
        QVERIFY(!game.TrialMode);
        QCOMPARE(BoardText(game.Board), BoardText(before));
        // Trying moves changes cells many times, and none of it may reach the view, neither as a
        // drawn cell nor as a score or a repaint.
        QVERIFY(view.drawn.empty());
        QVERIFY(view.scores.empty());
        QCOMPARE(view.repaints, 0);
        // The trial board holds the last candidate's trial, jump (2,3) to (4,5): the origin
        // emptied and (4,4) converted; the landing itself is never placed.
        QCOMPARE(game.TrialBoard[2][3], uint8_t(0));
        QCOMPARE(game.TrialBoard[4][4], uint8_t(1));
        QCOMPARE(game.TrialBoard[4][5], uint8_t(0));

        // The table is copied because the next evaluation fills the same one again.
        const std::vector<Candidate> first = ev.Candidates;
        ev.ChooseMove(game);
        QCOMPARE(ev.Candidates, first);
        QCOMPARE(ev.CandidateCount, 42);

        // Trial mode left on by someone else does not leak a stale trial board into the rating.
        game.TrialMode = true;
        // The fields are set directly, as SetTrialMode would refresh the trial board. Rating this
        // empty board would find no pieces and so no candidates.
        game.TrialBoard = BoardArray{};
        ev.ChooseMove(game);
        QVERIFY(!game.TrialMode);
        QCOMPARE(ev.Candidates, first);
    }

    // Nothing to move: no choice, the hint state of the last evaluation stays, the labels show 0.
    void noCandidate_data()
    {
        QTest::addColumn<BoardRows>("rows");
        QTest::addColumn<int>("mover");
        const char* e = "..........";
        // Every cell within two of the corner is taken, so the piece has neither a step nor a
        // jump.
        QTest::newRow("shut in") << BoardRows{"122.......", "222.......", "222.......", e, e, e, e, e, e, e} << 1;
        QTest::newRow("no pieces") << BoardRows{"2.........", e, e, e, e, e, e, e, e, e} << 1;
        QTest::newRow("nobody to move") << BoardRows{"1.........", e, e, e, e, e, e, e, e, e} << 0;
        QTest::newRow("no such player") << BoardRows{"1.........", e, e, e, e, e, e, e, e, e} << 7;
    }

    void noCandidate()
    {
        QFETCH(BoardRows, rows);
        QFETCH(int, mover);
        RecordingView view;
        Game game(view);
        FixedRandom random;
        MoveEvaluator ev(random);
        // A normal evaluation comes first to leave hint index 6 and best score 5, the values that
        // must still be there after the empty one.
        Setup(game, kWorked, bhCautious);
        ev.ChooseMove(game);

        LoadBoard(game, rows);
        // Set directly and not through Setup, because 0 and 7 are no player numbers and Setup
        // would use them as an index.
        game.CurrentPlayer = mover;
        ev.ChooseMove(game);
        QCOMPARE(ev.CandidateCount, 0);
        QCOMPARE(ev.BestFrom, NoCell);
        QCOMPARE(ev.BestTo, NoCell);
        QCOMPARE(ev.HintIndex, 6);
        QCOMPARE(ev.BestScore, 5);
        QCOMPARE(ev.Ties, 0);
        QCOMPARE(ev.RatedText, std::string("Рассмотрено 0 ходов"));
        QCOMPARE(ev.TiesText, std::string("Лучших вариантов: 0 шт."));
        QVERIFY(!game.TrialMode);
        // The hint has nothing to walk.
        ev.NextHint();
        // With no candidates the hint must return without searching; the old index 6 no longer
        // points into the table.
        QCOMPARE(ev.HintIndex, 6);
        QCOMPARE(ev.BestFrom, NoCell);
    }

    // Far more moves than a fixed table of 350 would hold: all are rated and the best
    // one, late in the table, is chosen.
    void crowdedPositionRatesEveryMove()
    {
        RecordingView view;
        Game game(view);
        FixedRandom random;
        MoveEvaluator ev(random);
        const char* own = "1.1.1.1.1.";
        const char* e = "..........";
        const char* between = ".1.1.1.1..";
        // Isolated pieces with gaps between them have many free targets each. The Reds stand only
        // in the lower right corner, so the best move comes near the end of the table.
        Setup(game, {own, between, own, between, own, e, own, ".........2", own, "........22"}, bhAggressive);
        ev.ChooseMove(game);

        // The expected number is counted with the game's own target search on the real board,
        // independently of the table.
        int expected = 0;
        for (int y = 1; y <= BoardSize; ++y)
            for (int x = 1; x <= BoardSize; ++x)
                if (game.Board[x][y] == 1) {
                    game.FindTargets({x, y});
                    expected += game.StepTargets.Count + game.JumpTargets.Count;
                }
        QVERIFY(expected > 350);
        QCOMPARE(ev.CandidateCount, expected);
        QCOMPARE(ev.RatedText, "Рассмотрено " + std::to_string(expected) + " ходов");
        QCOMPARE(ev.Candidates[ev.CandidateCount].From, (CellPoint{9, 9}));
        QCOMPARE(ev.BestFrom, (CellPoint{9, 9}));
        QCOMPARE(ev.BestTo, (CellPoint{10, 9}));
        QCOMPARE(ev.HintIndex, IndexOf(ev, {9, 9}, {10, 9}));
        QVERIFY(ev.HintIndex > 350);
        // The step to (10,9) takes three Reds: 1 for the step, 3 for the pieces, then 1 for
        // capturing and 6 more for an aggressive player. The jump from (9,7) to the same cell
        // lacks the point for a step and ends at 10, so there is no tie.
        QCOMPARE(ev.BestScore, 11);
        QCOMPARE(ev.Ties, 1);
    }

    // The hint walks the best candidates in table order and starts again after the last.
    void hintSteppingWraps()
    {
        RecordingView view;
        Game game(view);
        FixedRandom random;
        random.pick = 3;
        MoveEvaluator ev(random);
        Setup(game, kWorked, bhCautious);
        ev.ChooseMove(game);
        QCOMPARE(ev.BestTo, ev.Candidates[18].To);

        // The walk starts from the first best, 6, and not from the drawn candidate 18, so the
        // first hint is 17. After 30 it wraps to 6.
        const int expected[] = {17, 18, 30, 6, 17};
        for (int n : expected) {
            ev.NextHint();
            QCOMPARE(ev.HintIndex, n);
            QCOMPARE(ev.BestFrom, ev.Candidates[n].From);
            QCOMPARE(ev.BestTo, ev.Candidates[n].To);
        }
        // The hint does not rate anew.
        QCOMPARE(ev.RatedText, std::string("Рассмотрено 42 ходов"));
        QCOMPARE(ev.TiesText, std::string("Лучших вариантов: 4 шт."));
        QCOMPARE(ev.CandidateCount, 42);

        // Another behaviour needs a new evaluation, as the hint only walks the scores already in
        // the table. With a single best the search wraps round to the same candidate.
        Setup(game, kWorked, bhAggressive);
        ev.ChooseMove(game);
        for (int i = 0; i < 2; ++i) {
            ev.NextHint();
            QCOMPARE(ev.HintIndex, 18);
            QCOMPARE(ev.BestFrom, (CellPoint{3, 2}));
            QCOMPARE(ev.BestTo, (CellPoint{4, 3}));
        }
    }

    // The program's own draw keeps to 1..n, and answers a range of one or none with 1.
    void clockRandomStaysInRange()
    {
        ClockRandom random;
        for (int n : {-3, 0, 1})
            QCOMPARE(random.Draw(n), 1);
        for (int n = 2; n <= 50; ++n)
            for (int i = 0; i < 20; ++i) {
                // The draw cannot be foreseen, so only its range is checked, twenty times for each
                // n.
                const int k = random.Draw(n);
                QVERIFY(k >= 1 && k <= n);
            }
    }

    // A new evaluator has no table to walk, so the hint must leave the index at 0, the move at
    // NoCell and the texts empty.
    void hintBeforeAnyEvaluation()
    {
        FixedRandom random;
        MoveEvaluator ev(random);
        ev.NextHint();
        QCOMPARE(ev.HintIndex, 0);
        QCOMPARE(ev.BestFrom, NoCell);
        QVERIFY(ev.RatedText.empty() && ev.TiesText.empty());
    }
};

// No application object is created; these tests use neither widgets nor an event loop.
QTEST_APPLESS_MAIN(TestEvaluation)
#include "test_evaluation.moc"
