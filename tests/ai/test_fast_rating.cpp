// The production rating reads the squares from bit sets instead of trying each
// move; here it must agree, move by move, with the plain trial on a copy.

#include "BoardFixture.h"
#include "FixedRandom.h"
#include "LiteralEvaluation.h"
#include "MoveAdvisor.h"

#include <QTest>

#include <random>
#include <vector>

namespace {
struct Case {
    Board position;
    int mover = 1;
    Behaviour behaviour = Behaviour::Normal;
};

// A position anywhere from nearly empty to nearly full, often with one player dominating,
// so that crowded ratings of several hundred moves come up as well as sparse ones.
Case RandomCase(std::mt19937& rng)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double filled = unit(rng);
    const int favourite = std::uniform_int_distribution<int>(1, PlayerCount)(rng);
    const double favour = unit(rng);
    std::uniform_int_distribution<int> anyPlayer(1, PlayerCount);
    Case c;
    for (int y = 1; y <= BoardSize; ++y)
        for (int x = 1; x <= BoardSize; ++x) {
            uint8_t v = 0;
            if (unit(rng) < filled)
                v = static_cast<uint8_t>(unit(rng) < favour ? favourite : anyPlayer(rng));
            c.position.Set({x, y}, v);
        }
    c.mover = unit(rng) < 0.7 ? favourite : anyPlayer(rng);
    // Mostly the three behaviours unoffered; now and then a stored value beside them.
    c.behaviour = static_cast<Behaviour>(unit(rng) < 0.9 ? std::uniform_int_distribution<int>(1, 3)(rng)
                                                         : std::uniform_int_distribution<int>(0, 5)(rng));
    return c;
}
}  // namespace

class TestFastRating : public QObject {
    Q_OBJECT

private slots:
    void agreesWithTheTrialOnRandomPositions()
    {
        std::mt19937 rng(20261218);
        FixedRandom fastRandom, literalRandom;
        MoveAdvisor fast(fastRandom);
        Ratings literal;

        int crowded = 0, tied = 0, exposed = 0, empty = 0, unoffered = 0;
        for (int round = 0; round < 5000; ++round) {
            const Case c = RandomCase(rng);
            fastRandom.pick = literalRandom.pick = std::uniform_int_distribution<int>(1, 12)(rng);

            const Move fastMove = fast.Suggest(c.position, c.mover, c.behaviour);
            const Move literalMove = LiteralSuggest(c.position, c.mover, c.behaviour, literalRandom, literal);
            const int exposedMoves = LiteralRateMoves(c.position, c.mover, c.behaviour, literal);

            const Ratings& r = fast.LastRatings();
            const QByteArray where = QByteArray::fromStdString(
                "round " + std::to_string(round) + ", player " + std::to_string(c.mover) + ", behaviour " +
                std::to_string(int(c.behaviour)) + "\n" + BoardText(c.position));
            QVERIFY2(r.moves == literal.moves, where);
            QCOMPARE(fastMove, literalMove);
            QCOMPARE(r.first, literal.first);
            QCOMPARE(r.bestScore, literal.bestScore);
            QCOMPARE(r.ties, literal.ties);
            QCOMPARE(fastRandom.asked, literalRandom.asked);
            // The hint starts from the first best move.
            if (r.ties > 1)
                QVERIFY(fast.NextHint() != r.moves[r.first].move);

            crowded += r.moves.size() > 350;
            tied += r.ties > 1;
            empty += r.moves.empty();
            exposed += exposedMoves > 0;
            unoffered += c.behaviour < Behaviour::Cautious || c.behaviour > Behaviour::Aggressive;
        }
        // The positions must have reached the cases that matter.
        QVERIFY(crowded > 100);
        QVERIFY(tied > 1000);
        QVERIFY(exposed > 1000);
        QVERIFY(empty > 10);
        QVERIFY(unoffered > 100);
    }
};

QTEST_APPLESS_MAIN(TestFastRating)
#include "test_fast_rating.moc"
