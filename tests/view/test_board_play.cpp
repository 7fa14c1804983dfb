// Play on the board: moves by the mouse and by the computer, the conversions
// that end a move, presses that must change nothing, cursors, hints,
// eliminations, the end of a game, a missing clip and clips opened late.

#include "BoardHost.h"
#include "ClipShown.h"
#include "MessageBoxCloser.h"
#include "Waits.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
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

// Violet is shut in at (1, 1); the others can move.
const BoardRows ShutIn{
    "322.......",
    "222.......",
    "222.......",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    ".........1",
};

// Two empty cells are left.
const BoardRows NearEnd{
    "1111.22222",
    "1111122222",
    "1111122222",
    "1111122222",
    "1111122222",
    "2222211111",
    "2222211111",
    "2222211111",
    "2222211111",
    "22222.1111",
};

std::string Snapshot(const Game& game) { return BoardText(game.Board); }

bool SameImage(const QImage& a, const QImage& b) { return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32); }

}  // namespace

class TestBoardPlay : public QObject {
    Q_OBJECT
private slots:
    void humanMoveWithTheMouse_data();
    void humanMoveWithTheMouse();
    void selectionLoopFollowsThePlayer_data();
    void selectionLoopFollowsThePlayer();
    void conversionClipsByColours_data();
    void conversionClipsByColours();
    void eightNeighboursUseAllEightAnimators();
    void scorePanels_data();
    void scorePanels();
    void computerMoveHalfASecondAfterTheHandOver();
    void computerMoveHeldWhileTheDialogIsOpen();
    void pressesThatChangeNothing_data();
    void pressesThatChangeNothing();
    void cursorOverEachKindOfCell_data();
    void cursorOverEachKindOfCell();
    void cursorStaysTheHourglassForAComputer();
    void hintStepsThroughTiedMovesAndWraps();
    void eliminationShowsForTwoSeconds_data();
    void eliminationShowsForTwoSeconds();
    void nearEndPlayedByComputersToTheBanner();
    void handOverWithoutAMovePassesTheTurn();
    void missingClipsAreReportedOnceAndTheGameGoesOn();
    void clipsOpenWhenFirstNeeded_data();
    void clipsOpenWhenFirstNeeded();
};

void TestBoardPlay::humanMoveWithTheMouse_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left button") << Qt::LeftButton;
    QTest::newRow("right button acts alike") << Qt::RightButton;
}

void TestBoardPlay::humanMoveWithTheMouse()
{
    QFETCH(Qt::MouseButton, button);
    BoardHost host;
    host.Setup(Capture, "hcc--");
    host.Start();
    QCOMPARE(host.game.CurrentPlayer, 1);
    QVERIFY(host.view.HasSelection);
    QVERIFY(host.button2->isEnabled());
    QVERIFY(ShownOnWindow(host.selAVI));
    QVERIFY(host.selAVI->IsPlaying());
    QCOMPARE(host.selAVI->StartFrame(), 1);  // blue's selection loop
    QCOMPARE(host.selAVI->StopFrame(), 7);

    // A press on the suggested piece, under its clip, selects it again.
    host.Click({1, 1}, button);
    QCOMPARE(host.view.Selected, (CellPoint{1, 1}));
    QCOMPARE(host.selAVI->pos(), QPoint(30, 25));
    QVERIFY(!host.view.SelToTimer.isActive());  // the suggestion ring went

    host.Click({3, 2}, button);
    QCOMPARE(host.game.Board[1][1], 0);  // a jump empties its origin
    QCOMPARE(host.game.Board[3][2], 1);
    QVERIFY(!host.view.HasSelection);
    QVERIFY(!ShownOnWindow(host.selAVI));
    // The captured pieces keep their colour while their clips play.
    QCOMPARE(host.game.Board[2][2], 2);
    QCOMPARE(host.game.Board[4][3], 3);
    QVERIFY(host.view.Timer1.isActive());
    QCOMPARE(host.view.RunningConversions, 2);
    ClipControl* first = host.view.Animators()[1];
    ClipControl* second = host.view.Animators()[2];
    QCOMPARE(first->geometry(), CellRect(2, 2).ToQRect());
    QCOMPARE(second->geometry(), CellRect(4, 3).ToQRect());
    QCOMPARE(first->StartFrame(), 1);  // blue takes red: frames 1..7
    QCOMPARE(first->StopFrame(), 7);
    QCOMPARE(second->StartFrame(), 85);  // blue takes violet: 85..91
    QCOMPARE(second->StopFrame(), 91);

    QTRY_COMPARE_WITH_TIMEOUT(host.game.CurrentPlayer, 2, HangLimit);
    QCOMPARE(host.game.Board[2][2], 1);
    QCOMPARE(host.game.Board[4][3], 1);
    QVERIFY(first->x() < 0 && second->x() < 0);  // parked off the board
    QVERIFY(host.view.WaitTimer.isActive());
    QCOMPARE(host.panels[1]->text(), QStringLiteral("03"));
}

void TestBoardPlay::selectionLoopFollowsThePlayer_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<int>("first");
    QTest::newRow("blue") << 1 << 1;
    QTest::newRow("red") << 2 << 8;
    QTest::newRow("violet") << 3 << 29;
    QTest::newRow("green") << 4 << 22;
    QTest::newRow("yellow") << 5 << 15;
}

void TestBoardPlay::selectionLoopFollowsThePlayer()
{
    QFETCH(int, player);
    QFETCH(int, first);
    BoardHost host;
    // The player and one opponent, both with pieces: nobody leaves the game.
    const int opponent = player == 2 ? 1 : 2;
    std::string kinds = "-----";
    kinds[player - 1] = 'h';
    kinds[opponent - 1] = 'c';
    host.Setup(Capture, kinds.c_str(), player - 1);
    host.game.Board[5][6] = static_cast<uint8_t>(player);
    host.Start();
    QCOMPARE(host.game.CurrentPlayer, player);
    QCOMPARE(host.selAVI->StartFrame(), first);
    QCOMPARE(host.selAVI->StopFrame(), first + 6);
    QVERIFY(host.selAVI->IsPlaying());
    QCOMPARE(host.selAVI->pos(), CellRect(host.view.Selected).ToQRect().topLeft());
    // The player to move shows beside the board.
    QCOMPARE(host.image2->pixmap().toImage(), host.view.CellImages()[player].toImage());
}

void TestBoardPlay::conversionClipsByColours_data()
{
    QTest::addColumn<int>("attacker");
    QTest::addColumn<int>("victim");
    QTest::addColumn<int>("first");
    QTest::newRow("red takes blue") << 2 << 1 << 7;
    QTest::newRow("blue takes red") << 1 << 2 << 1;
    QTest::newRow("yellow takes violet") << 5 << 3 << 111;
    QTest::newRow("green takes yellow") << 4 << 5 << 92;
}

void TestBoardPlay::conversionClipsByColours()
{
    QFETCH(int, attacker);
    QFETCH(int, victim);
    QFETCH(int, first);
    BoardHost host;
    host.Setup(Capture, "ccccc");
    LoadBoard(host.game, {"..........", "..........", "..........", "..........", "..........",
                          "..........", "..........", "..........", "..........", ".........."});
    host.game.Board[5][5] = static_cast<uint8_t>(attacker);
    host.game.Board[6][6] = static_cast<uint8_t>(victim);
    host.game.CurrentPlayer = attacker;
    host.view.CaptureAround({5, 5});
    ClipControl* animator = host.view.Animators()[1];
    QCOMPARE(animator->StartFrame(), first);
    QCOMPARE(animator->StopFrame(), first + 6);
    QCOMPARE(animator->geometry(), CellRect(6, 6).ToQRect());
    QCOMPARE(host.game.Board[6][6], victim);
    QTRY_COMPARE_WITH_TIMEOUT(host.game.Board[6][6], attacker, HangLimit);
    host.view.Timer1.stop();
}

void TestBoardPlay::eightNeighboursUseAllEightAnimators()
{
    BoardHost host;
    host.Setup(Capture, "ccccc");
    LoadBoard(host.game, {"..........", "..........", "..........", "..234.....", "..5.3.....",
                          "..432.....", "..........", "..........", "..........", ".........."});
    host.game.Board[4][5] = 1;  // the landing piece
    host.game.CurrentPlayer = 1;
    host.view.CaptureAround({4, 5});
    QCOMPARE(host.view.RunningConversions, 8);
    const std::vector<CellPoint> order{{3, 4}, {4, 4}, {5, 4}, {3, 5}, {5, 5}, {3, 6}, {4, 6}, {5, 6}};
    for (int i = 1; i <= 8; ++i) {
        ClipControl* animator = host.view.Animators()[i];
        QCOMPARE(animator->geometry(), CellRect(order[i - 1]).ToQRect());
        QCOMPARE(animator->Tag, i);
        QVERIFY(animator->IsPlaying());
    }
    QTRY_COMPARE_WITH_TIMEOUT(host.view.RunningConversions, 0, HangLimit);
    for (const CellPoint& p : order)
        QCOMPARE(host.game.Board[p.x][p.y], 1);
    host.view.Timer1.stop();
}

void TestBoardPlay::scorePanels_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << 1 << "01";
    QTest::newRow("two digits") << 37 << "37";
    QTest::newRow("three digits") << 100 << "100";
    QTest::newRow("none") << 0 << "--";
    QTest::newRow("below none") << -1 << "--";
}

void TestBoardPlay::scorePanels()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    BoardHost host;
    host.game.SetScore(3, 55);
    host.game.SetScore(3, value);
    QCOMPARE(host.panels[3]->text(), text);
    QCOMPARE(host.panels[2]->text(), QStringLiteral("--"));
}

void TestBoardPlay::computerMoveHalfASecondAfterTheHandOver()
{
    BoardHost host;
    host.Setup(Capture, "ccc--");
    QElapsedTimer clock;
    clock.start();
    host.Start();
    QCOMPARE(host.game.CurrentPlayer, 1);
    // The half second is the wait timer's own; the move comes with its end.
    QVERIFY(host.view.WaitTimer.isActive());
    QCOMPARE(host.view.WaitTimer.interval(), 500);
    QCOMPARE(host.view.WaitTimer.timerType(), Qt::PreciseTimer);
    QVERIFY(!host.button2->isEnabled());
    QCOMPARE(host.pb->cursor().shape(), Qt::WaitCursor);
    const CellPoint from = host.evaluator.BestFrom;
    const CellPoint to = host.evaluator.BestTo;
    const TargetList victims = host.game.CollectCaptures(to);
    const std::string before = Snapshot(host.game);

    bool movedEarly = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout,
            [&] { movedEarly |= host.view.WaitTimer.isActive() && Snapshot(host.game) != before; });
    watch.start(5);
    QTRY_VERIFY_WITH_TIMEOUT(host.game.Board[to.x][to.y] == 1, HangLimit);
    QVERIFY(!movedEarly);
    QVERIFY(clock.elapsed() >= 500);  // a precise timer never ends early
    QVERIFY(!host.view.WaitTimer.isActive());
    QVERIFY(host.game.Board[from.x][from.y] == (std::abs(from.x - to.x) == 2 || std::abs(from.y - to.y) == 2 ? 0 : 1));

    // Each captured cell takes the mover's colour when its own clip ends,
    // not before; the next turn follows the last of them.
    QVERIFY(victims.Count > 0);
    QCOMPARE(host.view.RunningConversions, victims.Count);
    std::vector<bool> rightOnTime;
    for (int i = 1; i <= victims.Count; ++i) {
        ClipControl* animator = host.view.Animators()[i];
        QVERIFY(animator->IsPlaying());
        const CellPoint p = victims.Points[i];
        QVERIFY(host.game.Board[p.x][p.y] != 1);
        connect(animator, &ClipControl::Finished, this, [&, p, i] {
            bool ok = host.game.Board[p.x][p.y] == 1;
            for (int j = 1; j <= victims.Count; ++j) {
                const CellPoint q = victims.Points[j];
                const bool converted = host.game.Board[q.x][q.y] == 1;
                if (j != i && converted == host.view.Animators()[j]->IsPlaying())
                    ok = false;
            }
            rightOnTime.push_back(ok);
        });
    }
    QTRY_COMPARE_WITH_TIMEOUT(host.game.CurrentPlayer, 2, HangLimit);
    QCOMPARE(rightOnTime, std::vector<bool>(victims.Count, true));
    // The converted cells show the mover's piece.
    const QImage board = host.Grab();
    for (int i = 1; i <= victims.Count; ++i)
        QVERIFY(SameImage(board.copy(CellRect(victims.Points[i]).ToQRect()),
                          host.view.CellImages()[1].toImage().convertToFormat(QImage::Format_RGB16)));
    QVERIFY(Snapshot(host.game) != before);
}

void TestBoardPlay::computerMoveHeldWhileTheDialogIsOpen()
{
    BoardHost host;
    host.Setup(Capture, "ccc--");
    host.game.DialogOpen = true;
    host.Start();
    const std::string before = Snapshot(host.game);
    QTest::qWait(1200);
    QCOMPARE(Snapshot(host.game), before);
    QVERIFY(host.view.WaitTimer.isActive());

    host.game.DialogOpen = false;
    // Made at one of the next ticks, not held any longer.
    QTRY_VERIFY_WITH_TIMEOUT(Snapshot(host.game) != before, HangLimit);
    QVERIFY(host.view.Timer1.isActive());
}

enum class Moment { Conversions, ComputerWait, Messages };
Q_DECLARE_METATYPE(Moment)

void TestBoardPlay::pressesThatChangeNothing_data()
{
    QTest::addColumn<Moment>("moment");
    QTest::newRow("while a move converts") << Moment::Conversions;
    QTest::newRow("while a computer waits") << Moment::ComputerWait;
    QTest::newRow("while messages show") << Moment::Messages;
}

void TestBoardPlay::pressesThatChangeNothing()
{
    QFETCH(Moment, moment);
    BoardHost host;
    CellPoint own, target;
    switch (moment) {
    case Moment::Conversions:
        host.Setup(Capture, "hcc--");
        host.Start();
        host.Click({1, 1});
        host.Click({3, 2});
        own = {3, 2};
        target = {4, 1};
        break;
    case Moment::ComputerWait:
        host.Setup(Capture, "ccc--");
        host.Start();
        own = {1, 1};
        target = {2, 1};
        break;
    case Moment::Messages:
        // Violet is shut in; blue is to move once the messages have gone.
        host.Setup(ShutIn, "hcc--");
        host.Start();
        QVERIFY(host.view.Timer2.isActive());
        QCOMPARE(host.game.CurrentPlayer, 1);
        own = {10, 10};
        target = {9, 10};
        break;
    }
    const std::string board = Snapshot(host.game);
    const bool selected = host.view.HasSelection;
    const CellPoint marked = host.view.Marked;
    const bool ring = host.view.SelToTimer.isActive();
    const TargetList captured = host.view.CapturedCells();
    const int running = host.view.RunningConversions;

    host.Click(own);
    host.Click(target);
    QTest::mouseClick(host.button2, Qt::LeftButton);

    QCOMPARE(Snapshot(host.game), board);
    QCOMPARE(host.view.HasSelection, selected);
    QCOMPARE(host.view.Marked, marked);
    QCOMPARE(host.view.SelToTimer.isActive(), ring);
    QCOMPARE(host.view.CapturedCells().Count, captured.Count);
    for (int i = 1; i <= captured.Count; ++i)
        QCOMPARE(host.view.CapturedCells().Points[i], captured.Points[i]);
    QCOMPARE(host.view.RunningConversions, running);
    host.view.Timer2.stop();
}

void TestBoardPlay::cursorOverEachKindOfCell_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("slot");
    QTest::newRow("selected piece, under its clip") << BoardHost::Centre({1, 1}) << 4;
    QTest::newRow("step target") << BoardHost::Centre({2, 1}) << 2;
    QTest::newRow("jump target") << BoardHost::Centre({3, 3}) << 3;
    QTest::newRow("another player's piece") << BoardHost::Centre({2, 2}) << 5;
    QTest::newRow("empty cell out of reach") << BoardHost::Centre({7, 7}) << 5;
    QTest::newRow("no cell") << QPoint(10, 10) << 5;
}

void TestBoardPlay::cursorOverEachKindOfCell()
{
    QFETCH(QPoint, point);
    QFETCH(int, slot);
    BoardHost host;
    host.Setup(Capture, "hcc--");
    host.Start();
    // Until the pointer moves, the hand-over's cursor.
    QCOMPARE(host.pb->cursor().pixmap().toImage(), host.view.Cursors()[1].pixmap().toImage());
    host.Click({1, 1});
    host.MoveTo(QPoint(490, 490));
    host.MoveTo(point);
    QCOMPARE(host.pb->cursor().pixmap().toImage(), host.view.Cursors()[slot].pixmap().toImage());
    QCOMPARE(host.pb->cursor().hotSpot(), QPoint(6, 0));
}

void TestBoardPlay::cursorStaysTheHourglassForAComputer()
{
    BoardHost host;
    host.Setup(Capture, "ccc--");
    host.Start();
    host.MoveTo(BoardHost::Centre({1, 1}));
    host.MoveTo(BoardHost::Centre({2, 1}));
    QCOMPARE(host.pb->cursor().shape(), Qt::WaitCursor);
}

void TestBoardPlay::hintStepsThroughTiedMovesAndWraps()
{
    BoardHost host;
    host.random.pick = 3;  // the draw shows the third of the four best moves
    host.Setup(Ties, "hc---");
    host.Start();
    QCOMPARE(host.label4->text(), QStringLiteral("Рассмотрено 42 ходов"));
    QCOMPARE(host.label5->text(), QStringLiteral("Лучших вариантов: 4 шт."));
    QCOMPARE(host.view.Selected, (CellPoint{3, 2}));
    QCOMPARE(host.view.Marked, (CellPoint{4, 3}));

    // From the first best move in table order on, then round again.
    const std::vector<std::pair<CellPoint, CellPoint>> expected{
        {{3, 2}, {3, 3}}, {{3, 2}, {4, 3}}, {{2, 3}, {3, 3}}, {{2, 2}, {3, 3}}, {{3, 2}, {3, 3}},
    };
    for (const auto& [from, to] : expected) {
        QTest::mouseClick(host.button2, Qt::LeftButton);
        QCOMPARE(host.view.Selected, from);
        QCOMPARE(host.view.Marked, to);
        QVERIFY(host.view.HasSelection);
        QCOMPARE(host.selAVI->pos(), CellRect(from).ToQRect().topLeft());
        QVERIFY(host.view.SelToTimer.isActive());
    }
    // The hint rates nothing anew.
    QCOMPARE(host.label5->text(), QStringLiteral("Лучших вариантов: 4 шт."));
}

void TestBoardPlay::eliminationShowsForTwoSeconds_data()
{
    QTest::addColumn<bool>("removeLosers");
    QTest::newRow("losers removed") << true;
    QTest::newRow("losers stay") << false;
}

void TestBoardPlay::eliminationShowsForTwoSeconds()
{
    QFETCH(bool, removeLosers);
    BoardHost host;
    host.Setup(ShutIn, "hcc--");
    host.game.RemoveLosers = removeLosers;
    const QImage clean = host.Grab();
    auto whitePixels = [&] {
        const QImage now = host.Grab();
        int n = 0;
        for (int y = 150; y < 350; ++y)
            for (int x = 0; x < 500; ++x)
                n += now.pixel(x, y) == qRgb(255, 255, 255) && clean.pixel(x, y) != qRgb(255, 255, 255);
        return n;
    };
    // The turn goes on when the messages end; look at the board meanwhile.
    int earlyWhite = -1, lateWhite = -1;
    bool earlyOn = false, lateOn = false;
    QTimer::singleShot(100, [&] { earlyWhite = whitePixels(); earlyOn = host.view.Timer2.isActive(); });
    QTimer::singleShot(1800, [&] { lateWhite = whitePixels(); lateOn = host.view.Timer2.isActive(); });
    QElapsedTimer clock;
    clock.start();
    host.Start();
    QVERIFY(!host.view.AwaitsMove());
    // The two seconds are the message timer's own; the turn goes on at its end.
    QVERIFY(host.view.Timer2.isActive());
    QCOMPARE(host.view.Timer2.interval(), 2000);
    QCOMPARE(host.view.Timer2.timerType(), Qt::PreciseTimer);
    QTRY_VERIFY_WITH_TIMEOUT(host.view.AwaitsMove(), HangLimit);
    const qint64 waited = clock.elapsed();

    // Timers fire in the order they are due: the one at 1.8 s before the
    // messages' end, however late the machine runs them.
    QVERIFY(earlyOn && lateOn);
    QVERIFY(earlyWhite > 100);
    QVERIFY(lateWhite > 100);
    QVERIFY2(waited >= 2000, qPrintable(QString::number(waited)));
    QCOMPARE(host.game.Players[3].Kind, pkOut);
    QCOMPARE(host.panels[3]->text(), QStringLiteral("--"));
    QCOMPARE(host.game.Board[1][1], removeLosers ? 0 : 3);
    QCOMPARE(whitePixels(), 0);  // the lines went with the messages
    QCOMPARE(host.game.CurrentPlayer, 1);
    QVERIFY(host.view.HasSelection);  // and the turn went on to player 1
}

void TestBoardPlay::nearEndPlayedByComputersToTheBanner()
{
    BoardHost host;
    host.Setup(NearEnd, "cc---");
    const QImage clean = host.Grab();
    host.Start();
    QTRY_VERIFY_WITH_TIMEOUT(host.game.GameOver, HangLimit);
    for (int y = 1; y <= BoardSize; ++y)
        for (int x = 1; x <= BoardSize; ++x)
            QVERIFY(host.game.Board[x][y] != 0);
    QCOMPARE(host.pb->cursor().shape(), Qt::ArrowCursor);
    // The banner covers the upper part of the board.
    QTest::qWait(50);
    const QImage banner = host.Grab();
    int changed = 0;
    for (int y = 100; y < 240; ++y)
        for (int x = 50; x < 450; ++x)
            changed += banner.pixel(x, y) != clean.pixel(x, y);
    QVERIFY(changed > 2000);

    // After the end a press anywhere, even off the cells, opens the settings.
    QTest::mouseClick(host.pb, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(host.settingsOpened, 1);
}

void TestBoardPlay::handOverWithoutAMovePassesTheTurn()
{
    // The settings dialog brought violet back during a wait, without a piece.
    BoardHost host;
    host.Setup(Capture, "ccc--", 2);
    host.game.Board[4][3] = 0;
    host.game.Board[4][10] = 0;
    host.game.CurrentPlayer = 3;
    host.view.PrepareMove();
    QVERIFY(!host.view.WaitTimer.isActive());
    QVERIFY(host.view.Timer1.isActive());
    QTRY_COMPARE_WITH_TIMEOUT(host.game.Players[3].Kind, pkOut, HangLimit);
    QTRY_VERIFY_WITH_TIMEOUT(host.game.CurrentPlayer == 1 && host.view.WaitTimer.isActive(), HangLimit);
}

void TestBoardPlay::missingClipsAreReportedOnceAndTheGameGoesOn()
{
    QTemporaryDir empty;
    const QString home = QDir::currentPath();
    QDir::setCurrent(empty.path());
    MessageBoxCloser closer;
    BoardHost host;
    QDir::setCurrent(home);
    QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 1, HangLimit);
    QVERIFY(closer.texts[0].startsWith(QStringLiteral("Cannot open AVI: ")));
    QVERIFY(closer.texts[0].contains(QStringLiteral("allColors.avi")));

    host.Setup(Capture, "hcc--");
    host.Start();
    QCOMPARE(closer.texts.size(), 2);
    QVERIFY(closer.texts[1].contains(QStringLiteral("allSelected.avi")));
    QVERIFY(host.view.HasSelection);  // selected, only not shown looping
    QVERIFY(!ShownOnWindow(host.selAVI));

    host.Click({1, 1});
    host.Click({3, 2});
    // Without a clip each conversion is made at once; the turn still ends.
    QCOMPARE(host.game.Board[2][2], 1);
    QCOMPARE(host.game.Board[4][3], 1);
    QCOMPARE(host.view.RunningConversions, 0);
    QTRY_COMPARE_WITH_TIMEOUT(host.game.CurrentPlayer, 2, HangLimit);
    QCOMPARE(closer.texts.size(), 2);
}

void TestBoardPlay::clipsOpenWhenFirstNeeded_data()
{
    QTest::addColumn<bool>("selectionFirst");
    QTest::newRow("a selection: right after it") << true;
    QTest::newRow("a conversion: at once") << false;
}

void TestBoardPlay::clipsOpenWhenFirstNeeded()
{
    // The window opens the clips once its first board shows; should anything
    // need them before, it opens them itself.
    QFETCH(bool, selectionFirst);
    BoardHost host(false);
    QVERIFY(!host.selAVI->IsOpen());
    for (int i = 1; i <= 8; ++i)
        QVERIFY(!host.view.Animators()[i]->IsOpen());
    host.Setup(Capture, "hcc--");
    if (selectionFirst) {
        host.Start();
        // Selected at once; its loop starts once the clip has been opened.
        QVERIFY(host.view.HasSelection);
        QVERIFY(!ShownOnWindow(host.selAVI));
        QTRY_VERIFY_WITH_TIMEOUT(host.selAVI->IsPlaying(), HangLimit);
        QVERIFY(ShownOnWindow(host.selAVI));
        QCOMPARE(host.selAVI->pos(), CellRect(host.view.Selected).ToQRect().topLeft());
        QCOMPARE(host.selAVI->StartFrame(), 1);
        QCOMPARE(host.selAVI->StopFrame(), 7);
        QCOMPARE(host.view.Animators()[8]->FrameCount(), 130);
    } else {
        host.game.Board[3][2] = 1;  // blue has landed here
        host.game.CurrentPlayer = 1;
        host.view.CaptureAround({3, 2});
        // Both captured pieces play their clip; none converts at once.
        QCOMPARE(host.view.RunningConversions, 2);
        QVERIFY(host.view.Animators()[1]->IsPlaying());
        QVERIFY(host.view.Animators()[2]->IsPlaying());
        QCOMPARE(host.game.Board[2][2], 2);
        QCOMPARE(host.selAVI->FrameCount(), 35);
        QTRY_COMPARE_WITH_TIMEOUT(host.view.RunningConversions, 0, HangLimit);
        QCOMPARE(host.game.Board[2][2], 1);
        QCOMPARE(host.game.Board[4][3], 1);
        host.view.Timer1.stop();
    }
}

QTEST_MAIN(TestBoardPlay)
#include "test_board_play.moc"
