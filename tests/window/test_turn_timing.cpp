// Input at awkward moments of the real window: presses queued before a
// hand-over, the settings dialog closed while messages show, a waiting
// computer changed in the dialog, and a game that ends with nobody left.

#include "WindowHost.h"

#include "BoardClipsShown.h"
#include "PlayersOutShown.h"

#include "BoardView.h"
#include "ClipControl.h"
#include "Waits.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// The start of a game with the players of the match's settings.
std::string StartPosition(const Match& match)
{
    Board board;
    for (int p = 1; p <= PlayerCount; ++p)
        if (match.Settings()[p].kind != PlayerKind::Out)
            board.Set(StartCells[p], static_cast<uint8_t>(p));
    return BoardText(board);
}

// Blue (a person) steps from (1, 1) to (2, 1) and takes red's last piece at
// (2, 2); violet plays on.
const BoardRows LastRed{
    "1.........", ".2........", "..........", "..........", "..........",
    "..........", "..........", "..........", "..........", ".........3",
};

// Blue, red and violet far apart; nothing to capture.
const BoardRows FarApart{
    "1.........", "..........", "..........", "..........", "..........",
    "..........", "..........", "..........", "..........", "3........2",
};
}  // namespace

class TestTurnTiming : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        QtWarnings().clear();
        qInstallMessageHandler(RecordQtWarnings);
    }
    void cleanup()
    {
        qInstallMessageHandler(nullptr);
        QVERIFY2(QtWarnings().isEmpty(), qPrintable(QtWarnings().join('\n')));
    }

    // Two presses already queued when the turn passes to a computer do not
    // move for it; the computer makes its own move after its half second.
    void pressesQueuedBeforeTheHandOverAreIgnored()
    {
        WindowHost host;
        QVERIFY(host.started);
        host.Setup(FarApart, "hc---");
        QTRY_VERIFY_WITH_TIMEOUT(host.form.match.AwaitsPersonMove(), HangLimit);
        // No captures: the move's next step starts red's turn. As the move
        // passes to red, before red's count, red's piece and a jump of it
        // are pressed.
        std::string before;
        bool pressed = false;
        connect(&host.form.view, &BoardView::Shown, &host.form, [&] {
            if (pressed || host.form.match.State() != TurnState::Moving || host.form.match.PlayerToMove() != 2)
                return;
            pressed = true;
            before = BoardText(host.form.match.Position());
            PostPress(host.form.boardCanvas, CellRect(10, 10).ToQRect().center());
            PostPress(host.form.boardCanvas, CellRect(8, 10).ToQRect().center());
        });
        host.Click({1, 1});
        host.Click({2, 1});
        QCOMPARE(host.form.match.Position().At(2, 1), 1);
        QCOMPARE(host.form.match.State(), TurnState::Moving);
        QCOMPARE(ConversionsPlaying(host.form, host.form.selectionClip), 0);
        QVERIFY(!pressed);
        QTRY_VERIFY_WITH_TIMEOUT(host.form.match.ComputerMoveWaits(), HangLimit);
        QVERIFY(pressed);
        QCOMPARE(host.form.match.PlayerToMove(), 2);
        QCOMPARE(BoardText(host.form.match.Position()), before);
        // Red's own move, and the turn back to blue.
        QTRY_VERIFY_WITH_TIMEOUT(host.form.match.PlayerToMove() == 1 && host.form.match.AwaitsPersonMove(), HangLimit);
        QVERIFY(BoardText(host.form.match.Position()) != before);
        QCOMPARE(host.form.match.Position().Count(1), 2);
    }

    // "Новая игра" pressed while the messages of a move show behind the
    // dialog starts exactly one fresh game, at once, and the dialog opens again.
    void freshGameWhileMessagesShow()
    {
        WindowHost host;
        QVERIFY(host.started);
        host.Setup(LastRed, "hcc--");
        QTRY_VERIFY_WITH_TIMEOUT(host.form.match.AwaitsPersonMove(), HangLimit);
        host.Click({1, 1});
        host.Click({2, 1});
        QCOMPARE(host.form.match.State(), TurnState::Moving);
        const uint32_t games = host.form.match.GameNumber();

        uint32_t gamesRightAfter = 0;
        bool pressed = false;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            if (pressed || !host.dialog.isVisible() || !PlayersOutShow(host.form.match, host.form.view.Scene()))
                return;
            pressed = true;
            host.dialog.StartNewGame();
            gamesRightAfter = host.form.match.GameNumber();
            // At once "Настройка" again, and this time "Продолжить".
            QTimer::singleShot(0, host.form.settingsButton, &QPushButton::click);
        });
        poll.start();
        host.form.settingsButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(pressed, HangLimit);
        QCOMPARE(gamesRightAfter, games + 1);
        QTRY_VERIFY_WITH_TIMEOUT(host.dialog.isVisible(), HangLimit);
        host.dialog.ContinueGame();
        QVERIFY(!host.dialog.isVisible());
        // The old messages' wait went with the old game, and long after it
        // would have ended there is still the one fresh game.
        QVERIFY(!PlayersOutShow(host.form.match, host.form.view.Scene()));
        QVERIFY(host.form.view.Scene().BannerLines().isEmpty());
        QTest::qWait(2300);
        QCOMPARE(host.form.match.GameNumber(), games + 1);
        QVERIFY(!host.form.match.IsOver());
        QCOMPARE(host.form.match.PlayerToMove(), 1);
        QVERIFY(host.form.match.AwaitsPersonMove());
        QCOMPARE(BoardText(host.form.match.Position()), StartPosition(host.form.match));
    }

    // A computer whose move waits is changed in the dialog: put out, it does
    // not move and the turn passes on; made a person, its turn becomes a
    // person's turn.
    void waitingComputerChangedInTheDialog_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::newRow("to a person") << 1;
        QTest::newRow("out of the game") << 2;
    }
    void waitingComputerChangedInTheDialog()
    {
        QFETCH(int, clicks);
        WindowHost host;
        QVERIFY(host.started);
        host.Setup(FarApart, "hcc--", 1);
        QTRY_VERIFY_WITH_TIMEOUT(host.form.match.ComputerMoveWaits(), HangLimit);
        QCOMPARE(host.form.match.PlayerToMove(), 2);
        const std::string before = BoardText(host.form.match.Position());

        bool changed = false;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            if (changed || !host.dialog.isVisible())
                return;
            changed = true;
            // The kind picture of red cycles computer, person, out.
            auto* picture = host.dialog.findChild<QLabel*>(QStringLiteral("kind2"));
            for (int i = 0; i < clicks; ++i)
                host.dialog.CycleKind(picture);
            host.dialog.ContinueGame();
        });
        poll.start();
        host.form.settingsButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(changed, HangLimit);
        QVERIFY(!host.dialog.isVisible());

        if (clicks == 1) {
            QCOMPARE(host.form.match.KindOf(2), PlayerKind::Person);
            QVERIFY(!host.form.match.ComputerMoveWaits());
            QVERIFY(host.form.hintButton->isEnabled());
            QCOMPARE(host.form.boardCanvas->cursor().shape(), Qt::BitmapCursor);
            QTest::qWait(800);
            QCOMPARE(host.form.match.PlayerToMove(), 2);
            QVERIFY(host.form.match.AwaitsPersonMove());
            QCOMPARE(BoardText(host.form.match.Position()), before);
        } else {
            QCOMPARE(host.form.match.KindOf(2), PlayerKind::Out);
            // Violet moves, then blue; red never moved.
            QTRY_VERIFY_WITH_TIMEOUT(host.form.match.PlayerToMove() == 1 && host.form.match.AwaitsPersonMove(),
                                     HangLimit);
            QCOMPARE(host.form.match.Position().Count(2), 1);
            QCOMPARE(host.form.match.Position().At(10, 10), 2);
            QCOMPARE(host.form.match.Position().Count(3), 2);
        }
    }

    // The last move shuts in the mover and takes the other player's last
    // piece: nobody is left. The game ends as any game ends.
    void nobodyLeftEndsTheGame()
    {
        WindowHost host;
        QVERIFY(host.started);
        host.Setup({
            "1.33333333", "2333333333", "3333333333", "3333333333", "3333333333",
            "3333333333", "3333333333", "3333333333", "3333333333", "333333333.",
        }, "ch---", 2);
        QTRY_VERIFY_WITH_TIMEOUT(host.form.match.ComputerMoveWaits(), HangLimit);
        QCOMPARE(host.form.boardCanvas->cursor().shape(), Qt::WaitCursor);
        QTRY_VERIFY_WITH_TIMEOUT(host.form.match.IsOver(), HangLimit);
        QCOMPARE(host.form.match.InGameCount(), 0);
        QCOMPARE(host.form.boardCanvas->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!host.form.match.AwaitsPersonMove());
        // A press on the board opens the settings.
        host.Click({5, 5});
        QTRY_VERIFY_WITH_TIMEOUT(host.dialog.isVisible(), HangLimit);
        host.dialog.ContinueGame();
    }
};

QTEST_MAIN(TestTurnTiming)
#include "test_turn_timing.moc"
