// Input at awkward moments of the real window: presses queued before a
// hand-over, the settings dialog closed while messages show, a waiting
// computer changed in the dialog, and a game that ends with nobody left.

#include "WindowHost.h"

#include "ClipControl.h"
#include "Waits.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// The start of a game with the players of the game's settings.
std::string StartPosition(const Game& game)
{
    BoardArray board{};
    for (int p = 1; p <= PlayerCount; ++p)
        if (game.PlayerSettings[p].Kind != pkOut)
            board[StartCells[p].x][StartCells[p].y] = static_cast<uint8_t>(p);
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
        QTRY_VERIFY_WITH_TIMEOUT(host.form.board.AwaitsMove(), HangLimit);
        host.Click({1, 1});
        host.Click({2, 1});
        QCOMPARE(host.form.game.Board[2][1], 1);
        // No captures: the next tick of Timer1 starts red's turn. Make that
        // tick now, with red's piece and a jump of it pressed just before.
        QVERIFY(host.form.board.Timer1.isActive());
        QCOMPARE(host.form.board.RunningConversions, 0);
        host.form.board.Timer1.stop();
        const std::string before = BoardText(host.form.game.Board);
        PostPress(host.form.boardCanvas, CellRect(10, 10).ToQRect().center());
        PostPress(host.form.boardCanvas, CellRect(8, 10).ToQRect().center());
        host.form.board.Timer1Timer();
        QTRY_VERIFY_WITH_TIMEOUT(host.form.board.WaitTimer.isActive(), HangLimit);
        QCOMPARE(host.form.game.CurrentPlayer, 2);
        QCOMPARE(BoardText(host.form.game.Board), before);
        // Red's own move, and the turn back to blue.
        QTRY_VERIFY_WITH_TIMEOUT(host.form.game.CurrentPlayer == 1 && host.form.board.AwaitsMove(), HangLimit);
        QVERIFY(BoardText(host.form.game.Board) != before);
        QCOMPARE(host.form.game.CountPieces(1), 2);
    }

    // "Новая игра" pressed while the messages of a move show behind the
    // dialog starts exactly one fresh game, at once, and the dialog opens again.
    void freshGameWhileMessagesShow()
    {
        WindowHost host;
        QVERIFY(host.started);
        host.Setup(LastRed, "hcc--");
        QTRY_VERIFY_WITH_TIMEOUT(host.form.board.AwaitsMove(), HangLimit);
        host.Click({1, 1});
        host.Click({2, 1});
        QVERIFY(host.form.board.Timer1.isActive());
        const uint32_t games = host.form.game.GameNumber;

        uint32_t gamesRightAfter = 0;
        bool pressed = false;
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            if (pressed || !host.dialog.isVisible() || !host.form.board.Timer2.isActive())
                return;
            pressed = true;
            host.dialog.StartNewGame();
            gamesRightAfter = host.form.game.GameNumber;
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
        QVERIFY(!host.form.board.Timer2.isActive());
        QTest::qWait(2300);
        QCOMPARE(host.form.game.GameNumber, games + 1);
        QVERIFY(!host.form.game.GameOver);
        QCOMPARE(host.form.game.CurrentPlayer, 1);
        QVERIFY(host.form.board.AwaitsMove());
        QCOMPARE(BoardText(host.form.game.Board), StartPosition(host.form.game));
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
        QTRY_VERIFY_WITH_TIMEOUT(host.form.board.WaitTimer.isActive(), HangLimit);
        QCOMPARE(host.form.game.CurrentPlayer, 2);
        const std::string before = BoardText(host.form.game.Board);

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
            QCOMPARE(host.form.game.Players[2].Kind, pkHuman);
            QVERIFY(!host.form.board.WaitTimer.isActive());
            QVERIFY(host.form.hintButton->isEnabled());
            QCOMPARE(host.form.boardCanvas->cursor().shape(), Qt::BitmapCursor);
            QTest::qWait(800);
            QCOMPARE(host.form.game.CurrentPlayer, 2);
            QVERIFY(host.form.board.AwaitsMove());
            QCOMPARE(BoardText(host.form.game.Board), before);
        } else {
            QCOMPARE(host.form.game.Players[2].Kind, pkOut);
            // Violet moves, then blue; red never moved.
            QTRY_VERIFY_WITH_TIMEOUT(host.form.game.CurrentPlayer == 1 && host.form.board.AwaitsMove(), HangLimit);
            QCOMPARE(host.form.game.CountPieces(2), 1);
            QCOMPARE(host.form.game.Board[10][10], 2);
            QCOMPARE(host.form.game.CountPieces(3), 2);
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
        QTRY_VERIFY_WITH_TIMEOUT(host.form.board.WaitTimer.isActive(), HangLimit);
        QCOMPARE(host.form.boardCanvas->cursor().shape(), Qt::WaitCursor);
        QTRY_VERIFY_WITH_TIMEOUT(host.form.game.GameOver, HangLimit);
        QCOMPARE(int(host.form.game.ActiveCount), 0);
        QCOMPARE(host.form.boardCanvas->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!host.form.board.AwaitsMove());
        // A press on the board opens the settings.
        host.Click({5, 5});
        QTRY_VERIFY_WITH_TIMEOUT(host.dialog.isVisible(), HangLimit);
        host.dialog.ContinueGame();
    }
};

QTEST_MAIN(TestTurnTiming)
#include "test_turn_timing.moc"
