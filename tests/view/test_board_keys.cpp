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

// Gives the board the focus as Tab does, in an active window.
bool FocusBoard(BoardHost& host)
{
    host.window.activateWindow();
    if (!QTest::qWaitForWindowActive(&host.window, HangLimit))
        return false;
    host.pb->setFocus(Qt::TabFocusReason);
    return host.pb->hasFocus();
}

// A key as the platform reports it: a Cyrillic letter with its own text.
void Key(BoardHost& host, int key, int times = 1, Qt::KeyboardModifiers shift = Qt::NoModifier)
{
    const QString text = key == CyrillicPe ? QStringLiteral("П") : QString();
    for (int i = 0; i < times; ++i) {
        if (text.isEmpty())
            QTest::keyClick(host.pb, Qt::Key(key), shift);
        else
            QTest::sendKeyEvent(QTest::Click, host.pb, Qt::Key(key), text, shift);
    }
}

// Walks the focus cell to c with the arrows.
void WalkTo(BoardHost& host, CellPoint c)
{
    const CellPoint from = host.view.FocusCell();
    Key(host, c.x > from.x ? Qt::Key_Right : Qt::Key_Left, std::abs(c.x - from.x));
    Key(host, c.y > from.y ? Qt::Key_Down : Qt::Key_Up, std::abs(c.y - from.y));
}

// What a press left behind.
struct Outcome {
    std::string board;
    bool hasSelection;
    CellPoint selected;
    bool ring;
    int moves;
    int settings;
    friend bool operator==(const Outcome&, const Outcome&) = default;
};

Outcome Press(bool byKeys, CellPoint c, const char* kinds, bool gameOver)
{
    BoardHost host;
    host.Setup(Capture, kinds);
    if (!FocusBoard(host))
        return {};
    // A computer's move waits while the settings are open: the press comes
    // while it is pending, however loaded the machine.
    host.game.DialogOpen = true;
    host.Start();
    host.game.GameOver = gameOver;
    QSignalSpy moves(&host.view, &BoardView::MoveMade);
    if (byKeys) {
        WalkTo(host, c);
        Key(host, Qt::Key_Return);
    } else {
        host.Click(c);
    }
    return {BoardText(host.game.Board), host.view.HasSelection, host.view.Selected,
            host.view.SelToTimer.isActive(), int(moves.count()), host.settingsOpened};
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
        host.Setup(Capture, "hcc--");
        QVERIFY(FocusBoard(host));
        WalkTo(host, from);
        QCOMPARE(host.view.FocusCell(), from);
        const std::string before = BoardText(host.game.Board);
        Key(host, key, times);
        QCOMPARE(host.view.FocusCell(), to);
        QCOMPARE(BoardText(host.game.Board), before);
    }

    void tabToTheBoardThenEnterPlaysTheSuggestion()
    {
        BoardHost host;
        host.Setup(Capture, "hcc--");
        host.Start();
        const CellPoint from = host.evaluator.BestFrom;
        const CellPoint to = host.evaluator.BestTo;
        QVERIFY(to.IsCell());
        QVERIFY(FocusBoard(host));
        QCOMPARE(host.view.FocusCell(), to);
        QSignalSpy moves(&host.view, &BoardView::MoveMade);
        Key(host, Qt::Key_Return);
        QCOMPARE(moves.count(), 1);
        QCOMPARE(host.game.Board[to.x][to.y], 1);
        QCOMPARE(host.game.Board[from.x][from.y], std::abs(to.x - from.x) == 2 || std::abs(to.y - from.y) == 2 ? 0 : 1);
        // The keys stay on the board, at the landing cell.
        QVERIFY(host.pb->hasFocus());
        QCOMPARE(host.view.FocusCell(), to);
        // A second press finds the move made: it is refused.
        Key(host, Qt::Key_Space);
        QCOMPARE(moves.count(), 1);
    }

    void withoutARingTheFocusCellStays()
    {
        BoardHost host;
        host.Setup(Capture, "hcc--");
        host.Start();
        QVERIFY(FocusBoard(host));
        WalkTo(host, {7, 7});
        host.button2->setFocus(Qt::TabFocusReason);
        host.Click({6, 6});  // no target: the ring goes
        QVERIFY(!host.view.RingCell().IsCell());
        host.pb->setFocus(Qt::TabFocusReason);
        QCOMPARE(host.view.FocusCell(), (CellPoint{7, 7}));
    }

    void aHandOverLeavesTheFocusCellAndTheHintKeyGoesToTheSuggestion()
    {
        BoardHost host;
        host.Setup(Capture, "hh---");
        host.Start();
        QVERIFY(FocusBoard(host));
        const CellPoint landing = host.evaluator.BestTo;
        QCOMPARE(host.view.FocusCell(), landing);
        Key(host, Qt::Key_Return);
        // Red's turn is handed over once blue's captures have converted.
        QTRY_COMPARE_WITH_TIMEOUT(host.game.CurrentPlayer, 2, HangLimit);
        QTRY_VERIFY_WITH_TIMEOUT(host.view.AwaitsMove(), HangLimit);
        const CellPoint ring = host.view.RingCell();
        QVERIFY(ring.IsCell());
        QVERIFY(ring != landing);
        QCOMPARE(host.view.FocusCell(), landing);
        // Off the ring, the hint key goes to it and steps nothing.
        const int hint = host.evaluator.HintIndex;
        Key(host, Qt::Key_G);
        QCOMPARE(host.view.FocusCell(), ring);
        QCOMPARE(host.evaluator.HintIndex, hint);
        // On the ring, it steps as the button does.
        Key(host, Qt::Key_G);
        QVERIFY(host.evaluator.HintIndex != hint);
        QCOMPARE(host.view.FocusCell(), host.view.RingCell());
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
        byButton.Setup(Ties, "hc---");
        byKey.Setup(Ties, "hc---");
        byButton.Start();
        byKey.Start();
        QVERIFY(FocusBoard(byKey));
        for (int i = 0; i < 5; ++i) {
            byButton.view.Button2Click();
            Key(byKey, key);
            QCOMPARE(byKey.view.Marked, byButton.view.Marked);
            QCOMPARE(byKey.view.Selected, byButton.view.Selected);
            QCOMPARE(byKey.view.FocusCell(), byKey.view.Marked);
            QVERIFY(byKey.pb->hasFocus());
        }
        // With a modifier the key is not the board's.
        const CellPoint marked = byKey.view.Marked;
        Key(byKey, key, 1, Qt::ControlModifier);
        QCOMPARE(byKey.view.Marked, marked);
    }

    void theHintKeyIsRefusedOnAComputersTurn()
    {
        BoardHost host;
        host.Setup(Ties, "ch---");
        host.game.DialogOpen = true;  // the computer's move stays pending
        host.Start();
        QVERIFY(host.view.WaitTimer.isActive());
        QVERIFY(FocusBoard(host));
        const CellPoint marked = host.view.Marked;
        const int hint = host.evaluator.HintIndex;
        Key(host, Qt::Key_G);
        QCOMPARE(host.view.Marked, marked);
        QCOMPARE(host.evaluator.HintIndex, hint);
    }

    void theFocusFrameShowsOnlyWithTheFocus()
    {
        BoardHost host;
        host.Setup(Capture, "hcc--");  // no ring, no selection: nothing moves
        host.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host.window, HangLimit));
        host.button2->setFocus(Qt::TabFocusReason);
        const QImage without = host.Grab();
        const QImage canvas = host.pb->Canvas().copy();
        QVERIFY(FocusBoard(host));
        WalkTo(host, {4, 3});  // a violet piece
        const QImage with = host.Grab();
        // Drawn over the canvas, never into it.
        QCOMPARE(host.pb->Canvas(), canvas);

        const qreal ratio = host.pb->devicePixelRatioF();
        const auto device = [ratio](const QRect& r) {
            const int left = qRound(r.x() * ratio);
            const int top = qRound(r.y() * ratio);
            return QRect(QPoint(left, top), QPoint(qRound((r.x() + r.width()) * ratio) - 1,
                                                   qRound((r.y() + r.height()) * ratio) - 1));
        };
        const QRect cell = device(CellRect(4, 3).ToQRect());
        const QRect area = device(PaintBox::FocusFrameArea(CellRect(4, 3).ToQRect()));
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
        host.button2->setFocus(Qt::TabFocusReason);
        QCOMPARE(host.Grab(), without);
    }
};

QTEST_MAIN(TestBoardKeys)
#include "test_board_keys.moc"
