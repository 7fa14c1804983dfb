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

#include <initializer_list>
#include <string>
#include <utility>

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

const BoardRows Empty{"..........", "..........", "..........", "..........", "..........",
                      "..........", "..........", "..........", "..........", ".........."};

// A position written as rows, with some of its cells changed.
class EditedRows {
public:
    EditedRows(const BoardRows& from, std::initializer_list<std::pair<CellPoint, int>> cells)
    {
        for (int y = 0; y < BoardSize; ++y)
            text[y] = from[y];
        for (const auto& [c, value] : cells)
            text[c.y - 1][c.x - 1] = value == 0 ? '.' : static_cast<char>('0' + value);
        for (int y = 0; y < BoardSize; ++y)
            rows[y] = text[y].c_str();
    }
    EditedRows(const EditedRows&) = delete;
    EditedRows& operator=(const EditedRows&) = delete;
    const BoardRows& Rows() const { return rows; }

private:
    std::array<std::string, BoardSize> text;
    BoardRows rows{};
};

std::string Snapshot(const Match& match) { return BoardText(match.Position()); }

// QImage's == also fails when the pixel formats differ, so both sides are brought to RGB32 first.
// That undoes no rounding: a caller that expects 16-bit colours must pass its reference picture
// through RGB16 beforehand.
bool SameImage(const QImage& a, const QImage& b) { return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32); }

QImage CursorImage(const QCursor& cursor) { return cursor.pixmap().toImage(); }

}  // namespace

Q_DECLARE_METATYPE(BoardCursor)

class TestBoardPlay : public QObject {
    Q_OBJECT
private slots:
    void humanMoveWithTheMouse_data();
    void humanMoveWithTheMouse();
    void selectionLoopFollowsThePlayer_data();
    void selectionLoopFollowsThePlayer();
    void conversionClipsByColours_data();
    void conversionClipsByColours();
    void eightNeighboursUseAllEightClips();
    void scoreLabels_data();
    void scoreLabels();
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

// Both buttons go through the identical sequence, so a difference between them fails one row and
// not the other.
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
    // Red's move, once handed over, waits to be looked at.
    host.match.Pause();
    QVERIFY(host.Start(Capture, "hcc--"));
    const BoardScene& scene = host.view.Scene();
    const Board& board = host.match.Position();
    QCOMPARE(host.match.PlayerToMove(), 1);
    QVERIFY(scene.Selected().IsCell());
    QVERIFY(host.hintButton->isEnabled());
    QVERIFY(ShownOnWindow(host.selectionClip));
    QVERIFY(host.selectionClip->IsPlaying());
    QCOMPARE(host.selectionClip->StartFrame(), 1);  // blue's selection loop
    QCOMPARE(host.selectionClip->StopFrame(), 7);

    // The suggestion's ring pulses over its target.
    const CellPoint ringed = scene.Ring();
    QVERIFY(ringed.IsCell());
    QTRY_VERIFY_WITH_TIMEOUT(host.RingDrawnAt(ringed), HangLimit);

    // A press on the suggested piece, under its clip, selects it again.
    host.Click({1, 1}, button);
    QCOMPARE(scene.Selected(), (CellPoint{1, 1}));
    QCOMPARE(host.selectionClip->pos(), QPoint(30, 25));
    // The suggestion's ring went.
    QCOMPARE(scene.Ring(), NoCell);
    QVERIFY(!host.RingDrawnAt(ringed));

    host.Click({3, 2}, button);
    QCOMPARE(board.At(1, 1), 0);  // a jump empties its origin
    QCOMPARE(board.At(3, 2), 1);
    QCOMPARE(scene.Selected(), NoCell);
    QVERIFY(!ShownOnWindow(host.selectionClip));
    // The captured pieces keep their colour while their clips play.
    QCOMPARE(board.At(2, 2), 2);
    QCOMPARE(board.At(4, 3), 3);
    QCOMPARE(host.match.State(), TurnState::Moving);
    QCOMPARE(host.ConversionsPlaying(), 2);
    ClipControl* first = host.ConversionClips()[0];
    ClipControl* second = host.ConversionClips()[1];
    QCOMPARE(first->geometry(), CellRect(2, 2).ToQRect());
    QCOMPARE(second->geometry(), CellRect(4, 3).ToQRect());
    QCOMPARE(first->StartFrame(), 1);  // blue takes red: frames 1..7
    QCOMPARE(first->StopFrame(), 7);
    QCOMPARE(second->StartFrame(), 85);  // blue takes violet: 85..91
    QCOMPARE(second->StopFrame(), 91);

    QTRY_COMPARE_WITH_TIMEOUT(host.match.PlayerToMove(), 2, HangLimit);
    QCOMPARE(board.At(2, 2), 1);
    QCOMPARE(board.At(4, 3), 1);
    QVERIFY(first->x() < 0 && second->x() < 0);  // parked off the board
    QTRY_VERIFY_WITH_TIMEOUT(host.match.ComputerMoveWaits(), HangLimit);
    QCOMPARE(host.match.PlayerToMove(), 2);
    QCOMPARE(host.scoreLabels[1]->text(), QStringLiteral("03"));
}

// Every loop is seven frames long, but they do not lie in player order: yellow, player 5, starts
// at 15, before green at 22 and violet at 29. Computing the start as 7 * (player - 1) + 1 would be
// wrong for players 3 and 5.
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
    const EditedRows position(Capture, {{{5, 6}, player}});
    QVERIFY(host.Start(position.Rows(), kinds.c_str(), player - 1));
    QCOMPARE(host.match.PlayerToMove(), player);
    QCOMPARE(host.selectionClip->StartFrame(), first);
    QCOMPARE(host.selectionClip->StopFrame(), first + 6);
    QVERIFY(host.selectionClip->IsPlaying());
    QCOMPARE(host.selectionClip->pos(), CellRect(host.view.Scene().Selected()).ToQRect().topLeft());
    // The player to move shows beside the board.
    QCOMPARE(host.turnPiece->pixmap().toImage(), host.view.Art().CellImages()[player].toImage());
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
    // The attacker copies from (4, 4) to (5, 5), next to the victim's one piece.
    const EditedRows position(Empty, {{{4, 4}, attacker}, {{6, 6}, victim}});
    std::string kinds = "-----";
    kinds[attacker - 1] = 'h';
    kinds[victim - 1] = 'c';
    QVERIFY(host.Start(position.Rows(), kinds.c_str(), attacker - 1));
    QCOMPARE(host.match.PlayerToMove(), attacker);
    host.Click({4, 4});
    host.Click({5, 5});
    QCOMPARE(host.match.Position().At(5, 5), attacker);
    QCOMPARE(host.ConversionsPlaying(), 1);
    ClipControl* clip = host.ConversionClips()[0];
    QCOMPARE(clip->StartFrame(), first);
    QCOMPARE(clip->StopFrame(), first + 6);
    QCOMPARE(clip->geometry(), CellRect(6, 6).ToQRect());
    QCOMPARE(host.match.Position().At(6, 6), victim);
    QTRY_COMPARE_WITH_TIMEOUT(host.match.Position().At(6, 6), attacker, HangLimit);
}

void TestBoardPlay::eightNeighboursUseAllEightClips()
{
    BoardHost host;
    // Blue jumps from (4, 7) to (4, 5), into the middle of eight pieces.
    const BoardRows ring{
        "..........", "..........", "..........", "..234.....", "..5.3.....",
        "..432.....", "...1......", "..........", "..........", "..........",
    };
    QVERIFY(host.Start(ring, "hcccc"));
    QCOMPARE(host.match.PlayerToMove(), 1);
    host.Click({4, 7});
    host.Click({4, 5});
    QCOMPARE(host.match.Position().At(4, 5), 1);
    QCOMPARE(host.ConversionsPlaying(), 8);
    const std::vector<CellPoint> order{{3, 4}, {4, 4}, {5, 4}, {3, 5}, {5, 5}, {3, 6}, {4, 6}, {5, 6}};
    const CellList& captures = host.match.LastMove().captures;
    QCOMPARE(captures.size(), 8);
    for (int i = 0; i < 8; ++i) {
        ClipControl* clip = host.ConversionClips()[i];
        // Clip i plays capture i, over its cell.
        QCOMPARE(captures[i], order[i]);
        QCOMPARE(clip->geometry(), CellRect(order[i]).ToQRect());
        QVERIFY(clip->IsPlaying());
    }
    QTRY_COMPARE_WITH_TIMEOUT(host.ConversionsPlaying(), 0, HangLimit);
    for (const CellPoint& p : order)
        QCOMPARE(host.match.Position().At(p), 1);
}

void TestBoardPlay::scoreLabels_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("one") << 1 << "01";
    QTest::newRow("two digits") << 37 << "37";
    QTest::newRow("three digits") << 100 << "100";
    QTest::newRow("none") << 0 << "--";
    QTest::newRow("below none") << -1 << "--";
}

void TestBoardPlay::scoreLabels()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    BoardHost host;
    // As the match tells the scores.
    host.view.ScoreChanged(3, 55);
    host.view.ScoreChanged(3, value);
    QCOMPARE(host.scoreLabels[3]->text(), text);
    QCOMPARE(host.scoreLabels[2]->text(), QStringLiteral("--"));
}

void TestBoardPlay::computerMoveHalfASecondAfterTheHandOver()
{
    BoardHost host;
    QElapsedTimer clock;
    connect(&host.view, &BoardView::HandedOver, this, [&clock] { clock.start(); });
    QVERIFY(host.Start(Capture, "ccc--"));
    QVERIFY(clock.isValid());
    QCOMPARE(host.match.PlayerToMove(), 1);
    QVERIFY(host.match.ComputerMoveWaits());
    QVERIFY(!host.hintButton->isEnabled());
    QCOMPARE(host.canvas->cursor().shape(), Qt::WaitCursor);
    const CellPoint from = host.match.Suggestion().from;
    const CellPoint to = host.match.Suggestion().to;
    const CellList victims = host.match.Position().CapturesAround(to, 1);
    const std::string before = Snapshot(host.match);

    bool movedEarly = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, this,
            [&] { movedEarly |= host.match.ComputerMoveWaits() && Snapshot(host.match) != before; });
    watch.start(5);
    QTRY_VERIFY_WITH_TIMEOUT(host.match.Position().At(to) == 1, HangLimit);
    QVERIFY(!movedEarly);
    // The half second from the hand-over is never cut short.
    QVERIFY2(clock.elapsed() >= 500, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(!host.match.ComputerMoveWaits());
    QVERIFY(host.match.Position().At(from) == (std::abs(from.x - to.x) == 2 || std::abs(from.y - to.y) == 2 ? 0 : 1));

    // Each captured cell takes the mover's colour when its own clip ends,
    // not before; the next turn follows the last of them.
    QVERIFY(victims.size() > 0);
    QCOMPARE(host.match.LastMove().captures.size(), victims.size());
    QCOMPARE(host.ConversionsPlaying(), victims.size());
    const auto& clips = host.ConversionClips();
    std::vector<bool> rightOnTime;
    for (int i = 0; i < victims.size(); ++i) {
        ClipControl* clip = clips[i];
        QVERIFY(clip->IsPlaying());
        const CellPoint p = victims[i];
        QVERIFY(host.match.Position().At(p) != 1);
        connect(clip, &ClipControl::Finished, this, [&, p, i] {
            bool ok = host.match.Position().At(p) == 1;
            for (int j = 0; j < victims.size(); ++j) {
                const bool converted = host.match.Position().At(victims[j]) == 1;
                if (j != i && converted == clips[j]->IsPlaying())
                    ok = false;
            }
            rightOnTime.push_back(ok);
        });
    }
    QTRY_COMPARE_WITH_TIMEOUT(host.match.PlayerToMove(), 2, HangLimit);
    QCOMPARE(rightOnTime, std::vector<bool>(victims.size(), true));
    // The converted cells show the mover's piece.
    const QImage board = host.Grab();
    for (CellPoint p : victims)
        QVERIFY(SameImage(board.copy(CellRect(p).ToQRect()),
                          host.view.Art().CellImages()[1].toImage().convertToFormat(QImage::Format_RGB16)));
    QVERIFY(Snapshot(host.match) != before);
}

void TestBoardPlay::computerMoveHeldWhileTheDialogIsOpen()
{
    BoardHost host;
    // As the settings dialog does on showing.
    host.match.Pause();
    QVERIFY(host.Start(Capture, "ccc--"));
    const std::string before = Snapshot(host.match);
    // Two of the computer's half-second steps, and more, go by.
    QTest::qWait(1200);
    QCOMPARE(Snapshot(host.match), before);
    QVERIFY(host.match.ComputerMoveWaits());

    // The dialog closes, changing nothing.
    host.match.Resume(host.match.Settings(), false);
    // Made at one of the next steps, not held any longer.
    QTRY_VERIFY_WITH_TIMEOUT(Snapshot(host.match) != before, HangLimit);
    QCOMPARE(host.match.State(), TurnState::Moving);
}

// The three states in which the board takes no input, each reached by its own setup in the test
// below.
enum class Moment { Conversions, ComputerWait, Messages };
// QtTest stores column values by their meta type, so the enum is declared to it ahead of the first
// addColumn and QFETCH.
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
        QVERIFY(host.Start(Capture, "hcc--"));
        host.Click({1, 1});
        host.Click({3, 2});
        QCOMPARE(host.ConversionsPlaying(), 2);
        own = {3, 2};
        target = {4, 1};
        break;
    case Moment::ComputerWait:
        // The move stays pending, however loaded the machine.
        host.match.Pause();
        QVERIFY(host.Start(Capture, "ccc--"));
        QVERIFY(host.match.ComputerMoveWaits());
        own = {1, 1};
        target = {2, 1};
        break;
    case Moment::Messages:
        // Violet is shut in; blue is to move once the messages have gone.
        QVERIFY(host.Start(ShutIn, "hcc--"));
        QVERIFY(host.PlayersOutShow());
        QCOMPARE(host.match.PlayerToMove(), 1);
        own = {10, 10};
        target = {9, 10};
        break;
    }
    const BoardScene& scene = host.view.Scene();
    const std::string board = Snapshot(host.match);
    const CellPoint selected = scene.Selected();
    const CellPoint ring = scene.Ring();
    // A ring that shows is drawn over its cell.
    if (ring.IsCell())
        QTRY_VERIFY_WITH_TIMEOUT(host.RingDrawnAt(ring), HangLimit);
    const PlayedMove last = host.match.LastMove();
    const int running = host.ConversionsPlaying();

    host.Click(own);
    host.Click(target);
    QTest::mouseClick(host.hintButton, Qt::LeftButton);

    QCOMPARE(Snapshot(host.match), board);
    QCOMPARE(scene.Selected(), selected);
    QCOMPARE(scene.Ring(), ring);
    QCOMPARE(host.RingDrawnAt(ring), ring.IsCell());
    const PlayedMove& now = host.match.LastMove();
    QCOMPARE(now.player, last.player);
    QCOMPARE(now.move, last.move);
    QCOMPARE(now.captures.size(), last.captures.size());
    for (int i = 0; i < last.captures.size(); ++i)
        QCOMPARE(now.captures[i], last.captures[i]);
    QCOMPARE(host.ConversionsPlaying(), running);
}

void TestBoardPlay::cursorOverEachKindOfCell_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<BoardCursor>("cursor");
    QTest::newRow("selected piece, under its clip") << BoardHost::Centre({1, 1}) << BoardCursor::Select;
    QTest::newRow("step target") << BoardHost::Centre({2, 1}) << BoardCursor::Copy;
    QTest::newRow("jump target") << BoardHost::Centre({3, 3}) << BoardCursor::Jump;
    QTest::newRow("another player's piece") << BoardHost::Centre({2, 2}) << BoardCursor::Refused;
    QTest::newRow("empty cell out of reach") << BoardHost::Centre({7, 7}) << BoardCursor::Refused;
    QTest::newRow("no cell") << QPoint(10, 10) << BoardCursor::Refused;
}

void TestBoardPlay::cursorOverEachKindOfCell()
{
    QFETCH(QPoint, point);
    QFETCH(BoardCursor, cursor);
    BoardHost host;
    QVERIFY(host.Start(Capture, "hcc--"));
    // Until the pointer moves, the hand-over's cursor.
    QCOMPARE(CursorImage(host.canvas->cursor()), CursorImage(host.view.Art().Cursor(BoardCursor::Pointer)));
    host.Click({1, 1});
    host.MoveTo(QPoint(490, 490));
    host.MoveTo(point);
    QCOMPARE(CursorImage(host.canvas->cursor()), CursorImage(host.view.Art().Cursor(cursor)));
    QCOMPARE(host.canvas->cursor().hotSpot(), QPoint(6, 0));
}

void TestBoardPlay::cursorStaysTheHourglassForAComputer()
{
    BoardHost host;
    QVERIFY(host.Start(Capture, "ccc--"));
    host.MoveTo(BoardHost::Centre({1, 1}));
    host.MoveTo(BoardHost::Centre({2, 1}));
    QCOMPARE(host.canvas->cursor().shape(), Qt::WaitCursor);
}

void TestBoardPlay::hintStepsThroughTiedMovesAndWraps()
{
    BoardHost host;
    host.random.pick = 3;  // the draw shows the third of the four best moves
    QVERIFY(host.Start(Ties, "hc---"));
    const BoardScene& scene = host.view.Scene();
    QCOMPARE(host.ratedLine->text(), QStringLiteral("Рассмотрено 42 ходов"));
    QCOMPARE(host.tiesLine->text(), QStringLiteral("Лучших вариантов: 4 шт."));
    QCOMPARE(scene.Selected(), (CellPoint{3, 2}));
    QCOMPARE(scene.Ring(), (CellPoint{4, 3}));

    // From the first best move in table order on, then round again.
    const std::vector<std::pair<CellPoint, CellPoint>> expected{
        {{3, 2}, {3, 3}}, {{3, 2}, {4, 3}}, {{2, 3}, {3, 3}}, {{2, 2}, {3, 3}}, {{3, 2}, {3, 3}},
    };
    for (const auto& [from, to] : expected) {
        QTest::mouseClick(host.hintButton, Qt::LeftButton);
        QCOMPARE(scene.Selected(), from);
        QCOMPARE(scene.Ring(), to);
        QCOMPARE(host.selectionClip->pos(), CellRect(from).ToQRect().topLeft());
        QTRY_VERIFY_WITH_TIMEOUT(host.RingDrawnAt(to), HangLimit);
    }
    // The hint rates nothing anew.
    QCOMPARE(host.tiesLine->text(), QStringLiteral("Лучших вариантов: 4 шт."));
}

// Either way the shut-in player is out; the rows differ in whether its piece leaves the board.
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
    // The position drawn without messages: violet out from the start.
    QVERIFY(host.Start(ShutIn, "hc---"));
    const QImage clean = host.Grab();
    host.match.SetRemoveLosers(removeLosers);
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
    QTimer::singleShot(100, &host.window, [&] {
        earlyWhite = whitePixels();
        earlyOn = host.PlayersOutShow();
    });
    QTimer::singleShot(1800, &host.window, [&] {
        lateWhite = whitePixels();
        lateOn = host.PlayersOutShow();
    });
    QElapsedTimer clock;
    clock.start();
    QVERIFY(host.Start(ShutIn, "hcc--"));
    QVERIFY(!host.match.AwaitsPersonMove());
    // The messages hold the turn for their two seconds; it goes on at their end.
    QVERIFY(host.PlayersOutShow());
    QCOMPARE(host.match.State(), TurnState::Counting);
    QTRY_VERIFY_WITH_TIMEOUT(host.match.AwaitsPersonMove(), HangLimit);
    const qint64 waited = clock.elapsed();

    // Timers fire in the order they are due: the one at 1.8 s before the
    // messages' end, however late the machine runs them.
    QVERIFY(earlyOn && lateOn);
    QVERIFY(earlyWhite > 100);
    QVERIFY(lateWhite > 100);
    QVERIFY2(waited >= 2000, qPrintable(QString::number(waited)));
    QCOMPARE(host.match.KindOf(3), PlayerKind::Out);
    QCOMPARE(host.scoreLabels[3]->text(), QStringLiteral("--"));
    QCOMPARE(host.match.Position().At(1, 1), removeLosers ? 0 : 3);
    QCOMPARE(whitePixels(), 0);  // the lines went with the messages
    QCOMPARE(host.match.PlayerToMove(), 1);
    QVERIFY(host.view.Scene().Selected().IsCell());  // and the turn went on to player 1
}

void TestBoardPlay::nearEndPlayedByComputersToTheBanner()
{
    BoardHost host;
    QVERIFY(host.Start(NearEnd, "cc---"));
    const QImage clean = host.Grab();
    QTRY_VERIFY_WITH_TIMEOUT(host.match.IsOver(), HangLimit);
    for (int y = 1; y <= BoardSize; ++y)
        for (int x = 1; x <= BoardSize; ++x)
            QVERIFY(host.match.Position().At(x, y) != 0);
    QCOMPARE(host.canvas->cursor().shape(), Qt::ArrowCursor);
    // The banner covers the upper part of the board.
    const QImage banner = host.Grab();
    int changed = 0;
    for (int y = 100; y < 240; ++y)
        for (int x = 50; x < 450; ++x)
            changed += banner.pixel(x, y) != clean.pixel(x, y);
    QVERIFY(changed > 2000);

    // After the end a press anywhere, even off the cells, opens the settings.
    QTest::mouseClick(host.canvas, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(host.settingsOpened, 1);
}

void TestBoardPlay::handOverWithoutAMovePassesTheTurn()
{
    // Red is to move once green's loss has shown. Meanwhile the settings
    // dialog puts red out and brings violet back, without a piece: the move
    // goes to violet, which has none to make.
    const BoardRows position{
        "1.........",
        ".2........",
        "..........",
        "..........",
        "..........",
        ".....5....",
        "..........",
        "..........",
        "..........",
        ".........2",
    };
    BoardHost host;
    QVERIFY(host.Start(position, "cc-cc", 1));
    QVERIFY(host.PlayersOutShow());
    QCOMPARE(host.match.PlayerToMove(), 2);
    QCOMPARE(host.match.KindOf(4), PlayerKind::Out);

    bool violetPassed = false;
    bool violetHandedOver = false;
    connect(&host.view, &BoardView::Shown, this, [&] {
        // No computer's move waits; the turn goes on at the move's pace.
        if (host.match.PlayerToMove() == 3 && host.match.State() == TurnState::Moving
            && !host.match.ComputerMoveWaits())
            violetPassed = true;
    });
    connect(&host.view, &BoardView::HandedOver, this, [&](int player) { violetHandedOver |= player == 3; });

    PlayerSlots edited = host.match.Settings();
    edited[2].kind = PlayerKind::Out;
    edited[3].kind = PlayerKind::Computer;
    edited[4].kind = PlayerKind::Out;
    host.match.Pause();
    host.match.Resume(edited, false);
    // The dialog opens again: the next computer's move waits to be looked at.
    host.match.Pause();

    QTRY_COMPARE_WITH_TIMEOUT(host.match.KindOf(3), PlayerKind::Out, HangLimit);
    QVERIFY(violetPassed);
    QVERIFY(!violetHandedOver);
    QTRY_VERIFY_WITH_TIMEOUT(host.match.PlayerToMove() == 5 && host.match.ComputerMoveWaits(), HangLimit);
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

    QVERIFY(host.Start(Capture, "hcc--"));
    QCOMPARE(closer.texts.size(), 2);
    QVERIFY(closer.texts[1].contains(QStringLiteral("allSelected.avi")));
    QVERIFY(host.view.Scene().Selected().IsCell());  // selected, only not shown looping
    QVERIFY(!ShownOnWindow(host.selectionClip));

    host.Click({1, 1});
    host.Click({3, 2});
    // Without a clip each conversion is made at once; the turn still ends.
    QCOMPARE(host.match.Position().At(2, 2), 1);
    QCOMPARE(host.match.Position().At(4, 3), 1);
    QCOMPARE(host.ConversionsPlaying(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(host.match.PlayerToMove(), 2, HangLimit);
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
    QVERIFY(!host.selectionClip->IsOpen());
    for (ClipControl* clip : host.ConversionClips())
        QVERIFY(!clip->IsOpen());
    if (selectionFirst) {
        QVERIFY(host.Start(Capture, "hcc--"));
        // Selected at once; its loop starts once the clip has been opened.
        QVERIFY(host.view.Scene().Selected().IsCell());
        QVERIFY(!ShownOnWindow(host.selectionClip));
        QTRY_VERIFY_WITH_TIMEOUT(host.selectionClip->IsPlaying(), HangLimit);
        QVERIFY(ShownOnWindow(host.selectionClip));
        QCOMPARE(host.selectionClip->pos(), CellRect(host.view.Scene().Selected()).ToQRect().topLeft());
        QCOMPARE(host.selectionClip->StartFrame(), 1);
        QCOMPARE(host.selectionClip->StopFrame(), 7);
        QCOMPARE(host.ConversionClips()[7]->FrameCount(), 130);
    } else {
        // As the window holds them until its first board shows: the
        // selection of the hand-over reads nothing.
        host.view.Clips().HoldUntilOpened();
        QVERIFY(host.Start(Capture, "hcc--"));
        QVERIFY(!host.selectionClip->IsOpen());
        host.Click({1, 1});
        host.Click({3, 2});  // blue lands here
        // Both captured pieces play their clip; none converts at once.
        QCOMPARE(host.ConversionsPlaying(), 2);
        QVERIFY(host.ConversionClips()[0]->IsPlaying());
        QVERIFY(host.ConversionClips()[1]->IsPlaying());
        QCOMPARE(host.match.Position().At(2, 2), 2);
        QCOMPARE(host.selectionClip->FrameCount(), 35);
        QTRY_COMPARE_WITH_TIMEOUT(host.ConversionsPlaying(), 0, HangLimit);
        QCOMPARE(host.match.Position().At(2, 2), 1);
        QCOMPARE(host.match.Position().At(4, 3), 1);
    }
}

QTEST_MAIN(TestBoardPlay)
#include "test_board_play.moc"
