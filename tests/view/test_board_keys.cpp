// The board by keys: the focus cell that the arrows move and that Enter or
// Space presses as a click does, the hint key, and the focus frame that
// shows only while the board has the focus, on device pixels at any ratio.

#include "BoardHost.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Cyrillic capital Pe: the key the hint key types on a Russian layout.
constexpr int CyrillicPe = 0x041F;

// Worked example: player 1 has four equally rated best moves.
const BoardRows Ties{
    "..........",
    ".11.2.....",
    ".1........",
    "...2......",
    "2.........",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
};

// Every cell taken: the game ends at its first count.
const BoardRows Full{
    "1111111111",
    "1211111111",
    "1113111111",
    "1111111111",
    "1111111111",
    "1111111111",
    "1111111111",
    "1111111111",
    "1111111111",
    "1113111112",
};

// Gives the board the focus as Tab does, in an active window.
bool FocusBoard(BoardHost& host)
{
    host.window.activateWindow();
    if (!QTest::qWaitForWindowActive(&host.window, HangLimit))
        return false;
    host.canvas->setFocus(Qt::TabFocusReason);
    return host.canvas->hasFocus();
}

// A key as the platform reports it: a Cyrillic letter with its own text.
void Key(BoardHost& host, int key, int times = 1, Qt::KeyboardModifiers shift = Qt::NoModifier)
{
    const QString text = key == CyrillicPe ? QStringLiteral("П") : QString();
    for (int i = 0; i < times; ++i) {
        if (text.isEmpty())
            QTest::keyClick(host.canvas, Qt::Key(key), shift);
        else
            QTest::sendKeyEvent(QTest::Click, host.canvas, Qt::Key(key), text, shift);
    }
}

// Walks the focus cell to c with the arrows.
void WalkTo(BoardHost& host, CellPoint c)
{
    const CellPoint from = host.view.Scene().FocusCell();
    Key(host, c.x > from.x ? Qt::Key_Right : Qt::Key_Left, std::abs(c.x - from.x));
    Key(host, c.y > from.y ? Qt::Key_Down : Qt::Key_Up, std::abs(c.y - from.y));
}

// The best-rated move that the first step of the hints reaches after a
// rating: the next one after the first of them in table order, round again.
Move FirstHint(const Ratings& ratings)
{
    const int count = static_cast<int>(ratings.moves.size());
    for (int step = 1; step <= count; ++step) {
        const RatedMove& rated = ratings.moves[(ratings.first + step) % count];
        if (rated.score == ratings.bestScore)
            return rated.move;
    }
    return NoMove;
}

// What a press left behind.
struct Outcome {
    std::string board;
    CellPoint selected;
    CellPoint ring;
    int moves = 0;
    int settings = 0;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// gameOver: the press comes after the end of a game, on a full board.
Outcome Press(bool byKeys, CellPoint c, const char* kinds, bool gameOver)
{
    BoardHost host;
    if (!FocusBoard(host))
        return {};
    // A computer's move waits while the settings are open: the press comes
    // while it is pending, however loaded the machine.
    host.match.Pause();
    if (!host.Start(gameOver ? Full : Capture, kinds) || host.match.IsOver() != gameOver)
        return {};
    QSignalSpy moves(&host.view, &BoardView::MoveStarted);
    if (byKeys) {
        WalkTo(host, c);
        Key(host, Qt::Key_Return);
    } else {
        host.Click(c);
    }
    const BoardScene& scene = host.view.Scene();
    return {BoardText(host.match.Position()), scene.Selected(), scene.Ring(),
            int(moves.count()), host.settingsOpened};
}

bool BlackOrWhite(QRgb p) { return p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255); }
}  // namespace

class TestBoardKeys : public QObject {
    Q_OBJECT
private slots:
    void arrowsMoveTheFocusCellWithoutWrapping_data()
    {
        QTest::addColumn<CellPoint>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("times");
        QTest::addColumn<CellPoint>("to");
        QTest::newRow("right") << CellPoint{3, 4} << int(Qt::Key_Right) << 2 << CellPoint{5, 4};
        QTest::newRow("down") << CellPoint{3, 4} << int(Qt::Key_Down) << 3 << CellPoint{3, 7};
        QTest::newRow("left stops at column А") << CellPoint{3, 4} << int(Qt::Key_Left) << 5 << CellPoint{1, 4};
        QTest::newRow("up stops at row 1") << CellPoint{3, 4} << int(Qt::Key_Up) << 9 << CellPoint{3, 1};
        QTest::newRow("right stops at column К") << CellPoint{9, 1} << int(Qt::Key_Right) << 3 << CellPoint{10, 1};
        QTest::newRow("down stops at row 10") << CellPoint{9, 9} << int(Qt::Key_Down) << 2 << CellPoint{9, 10};
    }

    void arrowsMoveTheFocusCellWithoutWrapping()
    {
        QFETCH(CellPoint, from);
        QFETCH(int, key);
        QFETCH(int, times);
        QFETCH(CellPoint, to);
        BoardHost host;
        QVERIFY(host.Start(Capture, "hcc--"));
        QVERIFY(FocusBoard(host));
        WalkTo(host, from);
        QCOMPARE(host.view.Scene().FocusCell(), from);
        const std::string before = BoardText(host.match.Position());
        Key(host, key, times);
        QCOMPARE(host.view.Scene().FocusCell(), to);
        QCOMPARE(BoardText(host.match.Position()), before);
    }

    void tabToTheBoardThenEnterPlaysTheSuggestion()
    {
        BoardHost host;
        QVERIFY(host.Start(Capture, "hcc--"));
        const CellPoint from = host.match.Suggestion().from;
        const CellPoint to = host.match.Suggestion().to;
        QVERIFY(to.IsCell());
        QVERIFY(FocusBoard(host));
        QCOMPARE(host.view.Scene().FocusCell(), to);
        QSignalSpy moves(&host.view, &BoardView::MoveStarted);
        Key(host, Qt::Key_Return);
        QCOMPARE(moves.count(), 1);
        const Board& board = host.match.Position();
        QCOMPARE(board.At(to), 1);
        QCOMPARE(board.At(from), std::abs(to.x - from.x) == 2 || std::abs(to.y - from.y) == 2 ? 0 : 1);
        // The keys stay on the board, at the landing cell.
        QVERIFY(host.canvas->hasFocus());
        QCOMPARE(host.view.Scene().FocusCell(), to);
        // A second press finds the move made: it is refused.
        Key(host, Qt::Key_Space);
        QCOMPARE(moves.count(), 1);
    }

    void withoutARingTheFocusCellStays()
    {
        BoardHost host;
        QVERIFY(host.Start(Capture, "hcc--"));
        QVERIFY(FocusBoard(host));
        WalkTo(host, {7, 7});
        host.hintButton->setFocus(Qt::TabFocusReason);
        host.Click({6, 6});  // no target: the ring goes
        QVERIFY(!host.view.Scene().Ring().IsCell());
        host.canvas->setFocus(Qt::TabFocusReason);
        QCOMPARE(host.view.Scene().FocusCell(), (CellPoint{7, 7}));
    }

    void aHandOverLeavesTheFocusCellAndTheHintKeyGoesToTheSuggestion()
    {
        BoardHost host;
        QVERIFY(host.Start(Capture, "hh---"));
        QVERIFY(FocusBoard(host));
        const BoardScene& scene = host.view.Scene();
        const CellPoint landing = host.match.Suggestion().to;
        QCOMPARE(scene.FocusCell(), landing);
        Key(host, Qt::Key_Return);
        // Red's turn is handed over once blue's captures have converted.
        QTRY_COMPARE_WITH_TIMEOUT(host.match.PlayerToMove(), 2, HangLimit);
        QTRY_VERIFY_WITH_TIMEOUT(host.match.AwaitsPersonMove(), HangLimit);
        const CellPoint ring = scene.Ring();
        const CellPoint selected = scene.Selected();
        QVERIFY(ring.IsCell());
        QVERIFY(ring != landing);
        QCOMPARE(scene.FocusCell(), landing);
        // Red has more than one best move: a step of the hints shows.
        const Ratings& ratings = host.advisor.LastRatings();
        QVERIFY(ratings.ties > 1);
        const Move firstHint = FirstHint(ratings);
        QVERIFY(firstHint != (Move{selected, ring}));
        // Off the ring, the hint key goes to it and steps nothing.
        Key(host, Qt::Key_G);
        QCOMPARE(scene.FocusCell(), ring);
        QCOMPARE(scene.Ring(), ring);
        QCOMPARE(scene.Selected(), selected);
        // On the ring, it steps as the button does: to the first step of the
        // hints, which the key before did not take.
        Key(host, Qt::Key_G);
        QCOMPARE(scene.Selected(), firstHint.from);
        QCOMPARE(scene.Ring(), firstHint.to);
        QCOMPARE(scene.FocusCell(), scene.Ring());
    }

    void aPressByKeysDoesWhatAClickDoes_data()
    {
        QTest::addColumn<CellPoint>("cell");
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<bool>("gameOver");
        QTest::newRow("own piece: selected") << CellPoint{1, 1} << "hcc--" << false;
        QTest::newRow("a jump") << CellPoint{3, 2} << "hcc--" << false;
        QTest::newRow("a step") << CellPoint{2, 1} << "hcc--" << false;
        QTest::newRow("another's piece: nothing") << CellPoint{2, 2} << "hcc--" << false;
        QTest::newRow("no target: the ring goes") << CellPoint{6, 6} << "hcc--" << false;
        QTest::newRow("the computer's turn: refused") << CellPoint{1, 1} << "chc--" << false;
        QTest::newRow("the computer's target: refused") << CellPoint{2, 1} << "chc--" << false;
        QTest::newRow("after the end: the settings") << CellPoint{5, 5} << "hcc--" << true;
    }

    void aPressByKeysDoesWhatAClickDoes()
    {
        QFETCH(CellPoint, cell);
        QFETCH(QString, kinds);
        QFETCH(bool, gameOver);
        const QByteArray k = kinds.toLatin1();
        const Outcome byKeys = Press(true, cell, k.constData(), gameOver);
        const Outcome byClick = Press(false, cell, k.constData(), gameOver);
        QVERIFY(!byClick.board.empty());
        QVERIFY(byKeys == byClick);
        QCOMPARE(byClick.settings, gameOver ? 1 : 0);
    }

    void theHintKeyStepsAsTheButtonDoes_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("G, Latin layout") << int(Qt::Key_G);
        QTest::newRow("П, Russian layout") << CyrillicPe;
    }

    void theHintKeyStepsAsTheButtonDoes()
    {
        QFETCH(int, key);
        // The same hints, one host stepped by the button, the other by the key.
        BoardHost byButton;
        BoardHost byKey;
        QVERIFY(byButton.Start(Ties, "hc---"));
        QVERIFY(byKey.Start(Ties, "hc---"));
        QVERIFY(FocusBoard(byKey));
        const BoardScene& stepped = byButton.view.Scene();
        const BoardScene& keyed = byKey.view.Scene();
        for (int i = 0; i < 5; ++i) {
            byButton.view.Scene().NextHint();
            Key(byKey, key);
            QCOMPARE(keyed.Ring(), stepped.Ring());
            QCOMPARE(keyed.Selected(), stepped.Selected());
            QCOMPARE(keyed.FocusCell(), keyed.Ring());
            QVERIFY(byKey.canvas->hasFocus());
        }
        // With a modifier the key is not the board's.
        const CellPoint ring = keyed.Ring();
        Key(byKey, key, 1, Qt::ControlModifier);
        QCOMPARE(keyed.Ring(), ring);
    }

    void theHintKeyIsRefusedOnAComputersTurn()
    {
        BoardHost host;
        host.match.Pause();  // the computer's move stays pending
        QVERIFY(host.Start(Ties, "ch---"));
        QVERIFY(host.match.ComputerMoveWaits());
        QVERIFY(FocusBoard(host));
        const BoardScene& scene = host.view.Scene();
        const CellPoint ring = scene.Ring();
        const CellPoint selected = scene.Selected();
        Key(host, Qt::Key_G);
        QCOMPARE(scene.Ring(), ring);
        QCOMPARE(scene.Selected(), selected);
        // The hints have not stepped: their next step is still the first.
        const Ratings& ratings = host.advisor.LastRatings();
        QVERIFY(ratings.ties > 1);
        QCOMPARE(host.advisor.NextHint(), FirstHint(ratings));
    }

    void theFocusFrameShowsOnlyWithTheFocus()
    {
        BoardHost host;
        QVERIFY(host.Start(Capture, "hcc--"));
        // The ring goes, the selection's clip lies beside the canvas: nothing moves.
        host.Click({6, 6});
        QCOMPARE(host.view.Scene().Ring(), NoCell);
        host.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host.window, HangLimit));
        host.hintButton->setFocus(Qt::TabFocusReason);
        const QImage without = host.Grab();
        const QImage canvas = host.canvas->Canvas().copy();
        QVERIFY(FocusBoard(host));
        WalkTo(host, {4, 3});  // a violet piece
        const QImage with = host.Grab();
        // Drawn over the canvas, never into it.
        QCOMPARE(host.canvas->Canvas(), canvas);

        const qreal ratio = host.canvas->devicePixelRatioF();
        const auto device = [ratio](const QRect& r) {
            const int left = qRound(r.x() * ratio);
            const int top = qRound(r.y() * ratio);
            return QRect(QPoint(left, top), QPoint(qRound((r.x() + r.width()) * ratio) - 1,
                                                   qRound((r.y() + r.height()) * ratio) - 1));
        };
        const QRect cell = device(CellRect(4, 3).ToQRect());
        const QRect area = device(BoardCanvas::FocusFrameArea(CellRect(4, 3).ToQRect()));
        int framed = 0;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x) {
                const QPoint p(x, y);
                const bool inFrame = area.contains(p) && !cell.contains(p);
                if (!inFrame) {
                    QVERIFY2(with.pixel(p) == without.pixel(p), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                    continue;
                }
                QVERIFY2(BlackOrWhite(with.pixel(p)), qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
                ++framed;
            }
        QCOMPARE(framed, area.width() * area.height() - cell.width() * cell.height());
        // Across its left side: black, white, black, then the cell.
        QStringList bands;
        for (int x = area.left(); x < cell.left(); ++x) {
            const QString band = with.pixel(x, cell.center().y()) == qRgb(0, 0, 0) ? "black" : "white";
            if (bands.isEmpty() || bands.last() != band)
                bands << band;
        }
        QCOMPARE(bands, (QStringList{"black", "white", "black"}));

        // Gone with the focus.
        host.hintButton->setFocus(Qt::TabFocusReason);
        QCOMPARE(host.Grab(), without);
    }
};

QTEST_MAIN(TestBoardKeys)
#include "test_board_keys.moc"
