// The rating of moves, the suggestion drawn among ties and the hint.

#include "BoardFixture.h"
#include "FixedRandom.h"
#include "ManualClock.h"
#include "Match.h"
#include "MoveAdvisor.h"
#include "RecordingListener.h"

#include <QTest>

#include <cstdlib>

// These types travel through test data columns as QVariant values, which needs them declared to
// the meta-type system at global scope.
Q_DECLARE_METATYPE(BoardRows)
Q_DECLARE_METATYPE(CellPoint)
Q_DECLARE_METATYPE(std::vector<int>)

namespace {
const char* const e = "..........";

// Blues at (2,2), (3,2), (2,3); Reds at (5,2), (4,4), (1,5).
const BoardRows kWorked{e, ".11.2.....", ".1........", "...2......", "2.........", e, e, e, e, e};

// The index of a move in the ratings, -1 without it.
int IndexOf(const Ratings& r, CellPoint from, CellPoint to)
{
    for (int n = 0; n < int(r.moves.size()); ++n)
        if (r.moves[n].move == Move{from, to})
            return n;
    return -1;
}

int Distance(CellPoint a, CellPoint b) { return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); }

// What a copy that takes nothing scores, by behaviour 1..3: it never opens its origin.
constexpr int kPlainCopy[] = {0, 3, 3, 1};
}  // namespace

class TestEvaluation : public QObject {
    Q_OBJECT

private slots:
    // The ratings come by origin in reading order, copies before jumps, targets in reading order.
    void workedExampleGeneration()
    {
        FixedRandom random;
        MoveAdvisor advisor(random);
        const Board position = BoardFrom(kWorked);
        advisor.Suggest(position, 1, Behaviour::Normal);
        const Ratings& r = advisor.LastRatings();

        QCOMPARE(int(r.moves.size()), 42);
        const std::vector<CellPoint> firstTwelve{
            {1, 1}, {2, 1}, {3, 1}, {1, 2}, {1, 3}, {3, 3},  // copies
            {4, 1}, {4, 2}, {4, 3}, {1, 4}, {2, 4}, {3, 4},  // jumps
        };
        for (int n = 0; n < 12; ++n) {
            QCOMPARE(r.moves[n].move.from, (CellPoint{2, 2}));
            QCOMPARE(r.moves[n].move.to, firstTwelve[n]);
            QCOMPARE(r.moves[n].jump, n >= 6);
        }
        for (int n = 12; n < 27; ++n)
            QCOMPARE(r.moves[n].move.from, (CellPoint{3, 2}));
        for (int n = 27; n < 42; ++n)
            QCOMPARE(r.moves[n].move.from, (CellPoint{2, 3}));
        for (int n = 0; n < 42; ++n) {
            const RatedMove& c = r.moves[n];
            QCOMPARE(Distance(c.move.from, c.move.to), c.jump ? 2 : 1);
            QCOMPARE(position.KindOf(c.move), c.jump ? MoveKind::Jump : MoveKind::Copy);
            if (n > 0 && c.move.from == r.moves[n - 1].move.from && c.jump == r.moves[n - 1].jump) {
                const CellPoint prev = r.moves[n - 1].move.to;
                QVERIFY(prev.y < c.move.to.y || (prev.y == c.move.to.y && prev.x < c.move.to.x));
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
        QTest::addColumn<int>("score");
        struct Row {
            int n;
            CellPoint from, to;
            int captured;
            int scores[3];
        };
        // The last row's jump opens its origin: cautious pays for it most.
        const Row rows[] = {
            {5, {2, 2}, {3, 3}, 1, {5, 6, 6}},
            {17, {3, 2}, {4, 3}, 2, {5, 6, 8}},
            {8, {2, 2}, {4, 3}, 2, {3, 4, 7}},
            {38, {2, 3}, {4, 3}, 2, {-2, 1, 5}},
        };
        const char* names[] = {"", "cautious", "normal", "aggressive"};
        for (int b = 1; b <= 3; ++b)
            for (const Row& r : rows)
                QTest::addRow("%s %d", names[b], r.n) << b << r.n << r.from << r.to << r.captured << r.scores[b - 1];
    }
    void workedExampleRows()
    {
        QFETCH(int, behaviour);
        QFETCH(int, n);
        FixedRandom random;
        MoveAdvisor advisor(random);
        advisor.Suggest(BoardFrom(kWorked), 1, static_cast<Behaviour>(behaviour));

        const RatedMove& c = advisor.LastRatings().moves[n];
        QTEST(c.move.from, "from");
        QTEST(c.move.to, "to");
        QTEST(c.captured, "captured");
        QTEST(c.score, "score");
    }

    void workedExampleChoice_data()
    {
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<int>("bestScore");
        QTest::addColumn<std::vector<int>>("best");
        QTest::newRow("cautious") << 1 << 5 << std::vector<int>{5, 16, 17, 29};
        QTest::newRow("normal") << 2 << 6 << std::vector<int>{5, 16, 17, 29};
        QTest::newRow("aggressive") << 3 << 8 << std::vector<int>{17};
    }
    // The draw picks the k-th best in the order rated; the hints start from the first.
    void workedExampleChoice()
    {
        QFETCH(int, behaviour);
        QFETCH(int, bestScore);
        QFETCH(std::vector<int>, best);
        const int ties = int(best.size());
        for (int k = 1; k <= ties; ++k) {
            FixedRandom random;
            random.pick = k;
            MoveAdvisor advisor(random);
            const Move chosen = advisor.Suggest(BoardFrom(kWorked), 1, static_cast<Behaviour>(behaviour));
            const Ratings& r = advisor.LastRatings();

            std::vector<int> found;
            for (int n = 0; n < int(r.moves.size()); ++n)
                if (r.moves[n].score == r.bestScore)
                    found.push_back(n);
            QCOMPARE(found, best);
            QCOMPARE(r.bestScore, bestScore);
            QCOMPARE(r.first, best.front());
            QCOMPARE(r.ties, ties);
            QCOMPARE(chosen, r.moves[best[k - 1]].move);
            // A single best move draws nothing.
            QCOMPARE(random.asked, ties > 1 ? std::vector<int32_t>{ties} : std::vector<int32_t>{});
            QCOMPARE(int(r.moves.size()), 42);
            QCOMPARE(advisor.NextHint(), r.moves[best[1 % ties]].move);
        }
    }

    void aggressiveSingleBest()
    {
        FixedRandom random;
        MoveAdvisor advisor(random);
        for (int round = 0; round < 3; ++round) {
            QCOMPARE(advisor.Suggest(BoardFrom(kWorked), 1, Behaviour::Aggressive), (Move{{3, 2}, {4, 3}}));
            QCOMPARE(advisor.LastRatings().first, 17);
            QCOMPARE(advisor.LastRatings().ties, 1);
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
        QTest::addColumn<std::vector<int>>("scores");  // cautious, normal, aggressive

        QTest::newRow("jump with no own piece beside its origin, enemy close")
            << BoardRows{e, e, "..2.......", e, "....1.....", e, e, e, e, e}
            << CellPoint{5, 5} << CellPoint{7, 5} << 0 << std::vector<int>{1, 1, 0};
        QTest::newRow("jump converting the only enemy in reach of its origin")
            << BoardRows{e, e, e, "....1.2...", "....1.....", e, e, e, e, e}
            << CellPoint{5, 5} << CellPoint{7, 5} << 1 << std::vector<int>{2, 3, 4};
        QTest::newRow("exposed jump, one own piece beside the origin")
            << BoardRows{e, e, "..2.......", "....1.....", "....1.....", e, e, e, e, e}
            << CellPoint{5, 5} << CellPoint{7, 5} << 0 << std::vector<int>{-3, -1, -1};
        QTest::newRow("exposed jump, two own pieces beside the origin")
            << BoardRows{e, e, "..2.......", "....1.....", "...11.....", e, e, e, e, e}
            << CellPoint{5, 5} << CellPoint{7, 5} << 0 << std::vector<int>{-4, -2, -2};
        QTest::newRow("a converted piece beside the origin counts as own")
            << BoardRows{e, e, e, ".....2....", "..2.1.....", e, e, e, e, e}
            << CellPoint{5, 5} << CellPoint{7, 5} << 1 << std::vector<int>{-2, 1, 3};
        QTest::newRow("step whose origin is the only own piece by the landing")
            << BoardRows{e, e, e, e, "....1.2...", e, e, e, e, e}
            << CellPoint{5, 5} << CellPoint{6, 5} << 1 << std::vector<int>{4, 5, 5};
        QTest::newRow("step with two own pieces by the landing")
            << BoardRows{e, e, e, ".....1....", "....1.2...", e, e, e, e, e}
            << CellPoint{5, 5} << CellPoint{6, 5} << 1 << std::vector<int>{5, 6, 6};
        QTest::newRow("step next to own pieces only gains nothing from them")
            << BoardRows{e, e, e, ".....11...", "....1.....", "......1...", e, e, e, "2........."}
            << CellPoint{5, 5} << CellPoint{6, 5} << 0 << std::vector<int>{3, 3, 1};
        QTest::newRow("corner landing has three neighbours")
            << BoardRows{".21.......", "22........", e, e, e, e, e, e, e, e}
            << CellPoint{3, 1} << CellPoint{1, 1} << 3 << std::vector<int>{4, 5, 10};
        QTest::newRow("edge landing has five neighbours, an out player's pieces convert too")
            << BoardRows{"...2.3....", "...323....", "....1.....", e, e, e, e, e, e, e}
            << CellPoint{5, 3} << CellPoint{5, 1} << 5 << std::vector<int>{6, 7, 16};
    }
    void singleMove()
    {
        QFETCH(BoardRows, rows);
        QFETCH(CellPoint, from);
        QFETCH(CellPoint, to);
        QFETCH(std::vector<int>, scores);
        for (int b = 1; b <= 3; ++b) {
            FixedRandom random;
            MoveAdvisor advisor(random);
            advisor.Suggest(BoardFrom(rows), 1, static_cast<Behaviour>(b));
            const Ratings& r = advisor.LastRatings();

            const int n = IndexOf(r, from, to);
            QVERIFY(n >= 0);
            const RatedMove& c = r.moves[n];
            QCOMPARE(c.jump, Distance(from, to) == 2);
            QTEST(c.captured, "captured");
            QCOMPARE(c.score, scores[b - 1]);
            // A copy never opens its origin: one that takes nothing keeps the plain score.
            for (const RatedMove& m : r.moves)
                if (!m.jump && m.captured == 0)
                    QCOMPARE(m.score, kPlainCopy[b]);
        }
    }

    // Rating shows nothing: handing a computer's move over draws no cell and
    // changes no panel, and rating the same position again gives the same ratings.
    void ratingLeavesNoTrace()
    {
        RecordingListener listener;
        FixedRandom random;
        MoveAdvisor advisor(random);
        ManualClock clock;
        Match match(listener, advisor, clock);
        PlayerSlots players = KindsFrom("cc---");
        players[1].behaviour = Behaviour::Cautious;
        match.Start(BoardFrom(kWorked), players);
        listener.Forget();

        clock.Advance(0);
        QCOMPARE(listener.handedOver, std::vector<int>{1});
        QVERIFY(listener.drawn.empty());
        QVERIFY(listener.scores.empty());
        QCOMPARE(listener.newGames, 0);
        QCOMPARE(BoardText(match.Position()), BoardText(kWorked));
        QCOMPARE(match.Suggestion(), advisor.LastRatings().moves[5].move);

        const std::vector<RatedMove> first = advisor.LastRatings().moves;
        advisor.Suggest(match.Position(), 1, Behaviour::Cautious);
        QVERIFY(advisor.LastRatings().moves == first);
        QCOMPARE(int(first.size()), 42);
    }

    // Nothing to move: no suggestion, nothing rated, and no hint to walk.
    void noMove_data()
    {
        QTest::addColumn<BoardRows>("rows");
        QTest::addColumn<int>("mover");
        QTest::newRow("shut in") << BoardRows{"122.......", "222.......", "222.......", e, e, e, e, e, e, e} << 1;
        QTest::newRow("no pieces") << BoardRows{"2.........", e, e, e, e, e, e, e, e, e} << 1;
        QTest::newRow("nobody to move") << BoardRows{"1.........", e, e, e, e, e, e, e, e, e} << 0;
        QTest::newRow("no such player") << BoardRows{"1.........", e, e, e, e, e, e, e, e, e} << 7;
    }
    void noMove()
    {
        QFETCH(BoardRows, rows);
        QFETCH(int, mover);
        FixedRandom random;
        MoveAdvisor advisor(random);
        advisor.Suggest(BoardFrom(kWorked), 1, Behaviour::Cautious);
        random.asked.clear();

        QCOMPARE(advisor.Suggest(BoardFrom(rows), mover, Behaviour::Cautious), NoMove);
        const Ratings& r = advisor.LastRatings();
        QVERIFY(r.moves.empty());
        QCOMPARE(r.ties, 0);
        QCOMPARE(r.first, -1);
        QVERIFY(random.asked.empty());
        // The hint has nothing to walk, not even the moves of the rating before.
        QCOMPARE(advisor.NextHint(), NoMove);
        QCOMPARE(advisor.NextHint(), NoMove);
    }

    // Far more moves than a fixed table of 350 would hold: all are rated and
    // the best one, late among them, is chosen.
    void crowdedPositionRatesEveryMove()
    {
        FixedRandom random;
        MoveAdvisor advisor(random);
        const char* own = "1.1.1.1.1.";
        const char* between = ".1.1.1.1..";
        const Board position = BoardFrom({own, between, own, between, own, e, own, ".........2", own, "........22"});
        const Move chosen = advisor.Suggest(position, 1, Behaviour::Aggressive);
        const Ratings& r = advisor.LastRatings();

        int expected = 0;
        for (int y = 1; y <= BoardSize; ++y)
            for (int x = 1; x <= BoardSize; ++x)
                if (position.At(x, y) == 1)
                    expected += position.Steps({x, y}).size() + position.Jumps({x, y}).size();
        QVERIFY(expected > 350);
        QCOMPARE(int(r.moves.size()), expected);
        QCOMPARE(r.moves.back().move.from, (CellPoint{9, 9}));
        QCOMPARE(chosen, (Move{{9, 9}, {10, 9}}));
        QCOMPARE(r.first, IndexOf(r, {9, 9}, {10, 9}));
        QVERIFY(r.first >= 350);
        QCOMPARE(r.bestScore, 11);
        QCOMPARE(r.ties, 1);
    }

    // The hint walks the best moves in the order rated and starts again after the last.
    void hintSteppingWraps()
    {
        FixedRandom random;
        random.pick = 3;
        MoveAdvisor advisor(random);
        const Move chosen = advisor.Suggest(BoardFrom(kWorked), 1, Behaviour::Cautious);
        QCOMPARE(chosen, advisor.LastRatings().moves[17].move);

        for (int n : {16, 17, 29, 5, 16})
            QCOMPARE(advisor.NextHint(), advisor.LastRatings().moves[n].move);
        // The hint does not rate anew.
        QCOMPARE(int(advisor.LastRatings().moves.size()), 42);
        QCOMPARE(advisor.LastRatings().ties, 4);
        QCOMPARE(random.asked, std::vector<int32_t>{4});

        advisor.Suggest(BoardFrom(kWorked), 1, Behaviour::Aggressive);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(advisor.NextHint(), (Move{{3, 2}, {4, 3}}));
    }

    // Every stored behaviour is rated, not only the three the settings offer.
    void anyStoredBehaviourIsRated_data()
    {
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<int>("plainCopy");
        QTest::addColumn<int>("bestScore");
        QTest::newRow("none") << 0 << 3 << 5;
        QTest::newRow("beyond aggressive") << 7 << 1 << 4;
    }
    void anyStoredBehaviourIsRated()
    {
        QFETCH(int, behaviour);
        QFETCH(int, plainCopy);
        QFETCH(int, bestScore);
        FixedRandom random;
        MoveAdvisor advisor(random);
        QVERIFY(advisor.Suggest(BoardFrom(kWorked), 1, static_cast<Behaviour>(behaviour)).IsMove());
        const Ratings& r = advisor.LastRatings();
        QCOMPARE(int(r.moves.size()), 42);
        QCOMPARE(r.moves[0].score, plainCopy);  // (2,2) to (1,1) takes nothing
        QCOMPARE(r.bestScore, bestScore);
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

    void hintBeforeAnyRating()
    {
        FixedRandom random;
        MoveAdvisor advisor(random);
        QCOMPARE(advisor.NextHint(), NoMove);
        QVERIFY(advisor.LastRatings().moves.empty());
    }
};

// No application object is created; these tests use neither widgets nor an event loop.
QTEST_APPLESS_MAIN(TestEvaluation)
#include "test_evaluation.moc"
