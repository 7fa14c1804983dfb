// The board's geometry and drawing: where cells sit and which cell a pixel
// hits, cells drawn at once into the canvas, the pulsing ring, and text over
// the board that only a full repaint wipes.

#include "BoardHost.h"
#include "Waits.h"

#include <QtTest>

namespace {
// The bounding box of the pixels where two images differ.
QRect DiffBox(const QImage& a, const QImage& b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Waits for the ring's next ticks. Each tick draws the cell at a radius other
// than the one before, so that each one changes the cell's pixels in the
// canvas; a pass of the event loop runs a timer at most once, and the cell
// is looked at after every pass. last: the cell as it was, then as it is.
bool WaitForTicks(BoardHost& host, const QRect& cell, int ticks, QImage& last)
{
    for (int i = 0; i < ticks; ++i) {
        const bool ticked = QTest::qWaitFor(
            [&] {
                const QImage now = host.canvas->Canvas().copy(cell);
                if (now == last)
                    return false;
                last = now;
                return true;
            },
            HangLimit);
        if (!ticked)
            return false;
    }
    return true;
}
}  // namespace

// Qt Test runs the private slots in the order declared, and a slot with a _data partner once for
// each row that partner adds. The tests that draw build their own BoardHost, so no ring, text or
// timer passes from one to the next.
class TestBoardDrawing : public QObject {
    Q_OBJECT
private slots:
    void cellRect_data();
    void cellRect();
    void pointToCell_data();
    void pointToCell();
    void cellDrawnAtOnceAtItsRect();
    void ring_data();
    void ring();
    void ringFirstShowsAtTheTimersTick();
    void repaintKeepsTheRing();
    void ringTakenOffStaysOff();
    void bannerWipedByTheNextFullRepaint();
    void messagesAreWhiteWithAShadowAndCentred();
};

void TestBoardDrawing::cellRect_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QRect>("expected");  // left, top, right, bottom (exclusive)
    QTest::newRow("first cell") << 1 << 1 << QRect(QPoint(30, 25), QPoint(65, 60));
    // The spacing is not a whole number: nine steps cover 434 - 30 = 404 pixels. Each left edge
    // therefore has to be rounded from its exact position, and rounding halves up would give 255
    // here.
    QTest::newRow("column 6 rounds half to even") << 6 << 1 << QRect(QPoint(254, 25), QPoint(289, 60));
    QTest::newRow("row 4") << 1 << 4 << QRect(QPoint(30, 159), QPoint(65, 194));
    QTest::newRow("last cell") << 10 << 10 << QRect(QPoint(434, 428), QPoint(469, 463));
    QTest::newRow("column 9 row 9") << 9 << 9 << QRect(QPoint(389, 383), QPoint(424, 418));
}

void TestBoardDrawing::cellRect()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QRect, expected);
    const CellRectangle r = CellRect(x, y);
    // QRect takes its second point as inclusive, so these rectangles are one pixel too wide and
    // high. They only carry four numbers, built alike on both sides; the true size is checked
    // through ToQRect below.
    QCOMPARE(QRect(QPoint(r.Left, r.Top), QPoint(r.Right, r.Bottom)), expected);
    QCOMPARE(r.ToQRect().size(), QSize(35, 35));
}

// The hit areas are bands of 45 pixels from (25, 20), wider than the drawn cells of 35 and without
// gaps. Ten of them end before 25 + 450 = 475 across and 20 + 450 = 470 down; a miss gives (0, 0).
void TestBoardDrawing::pointToCell_data()
{
    QTest::addColumn<int>("X");
    QTest::addColumn<int>("Y");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::newRow("origin of the hit areas") << 25 << 20 << 1 << 1;
    QTest::newRow("left of the first column") << 24 << 100 << 0 << 0;
    QTest::newRow("above the first row") << 100 << 19 << 0 << 0;
    QTest::newRow("last pixel of the last cell's area") << 474 << 469 << 10 << 10;
    QTest::newRow("right margin") << 475 << 100 << 0 << 0;
    QTest::newRow("bottom margin") << 100 << 470 << 0 << 0;
    QTest::newRow("corner of the paint box") << 499 << 499 << 0 << 0;
    // An x past the box wraps round by its width of 500: 540 hits column 1, just as 40 does.
    QTest::newRow("beyond the box repeats") << 540 << 100 << 1 << 2;
    QTest::newRow("outside the drawn cell, inside its area") << 27 << 22 << 1 << 1;
    QTest::newRow("band edges 69|70") << 69 << 64 << 1 << 1;
    QTest::newRow("band edges 70|65") << 70 << 65 << 2 << 2;
    QTest::newRow("left of the box") << -30 << 100 << 0 << 0;
    // Negative positions must not wrap in the same way: -70 + 500 = 430 would be the first pixel
    // of column 10.
    QTest::newRow("far left of the box") << -70 << 100 << 0 << 0;
}

void TestBoardDrawing::pointToCell()
{
    QFETCH(int, X);
    QFETCH(int, Y);
    QFETCH(int, column);
    QFETCH(int, row);
    const CellPoint c = PointToCell(X, Y);
    QCOMPARE(c.x, column);
    QCOMPARE(c.y, row);
}

void TestBoardDrawing::cellDrawnAtOnceAtItsRect()
{
    // Violet, to move, copies from (5, 4) to (6, 4): that one cell changes.
    const BoardRows position{
        "..........", "..........", "..........", "....3.....", "..........",
        "..........", "..........", "..........", "..........", ".........1",
    };
    BoardHost host;
    QVERIFY(host.Start(position, "c-h--", 2));
    QCOMPARE(host.match.PlayerToMove(), 3);
    QCOMPARE(host.view.Scene().Selected(), (CellPoint{5, 4}));
    host.Click({9, 1});  // out of reach: the suggestion's ring goes
    QCOMPARE(host.view.Scene().Ring(), NoCell);
    const QImage before = host.Grab();

    host.Click({6, 4});
    QCOMPARE(host.match.Position().At(6, 4), 3);
    const QRect r = CellRect(6, 4).ToQRect();
    // The cell picture as the canvas takes it: 35 x 35 pixels of 16 bits.
    const QImage expected = host.view.Art().CellImages()[3].toImage().convertToFormat(QImage::Format_RGB16).convertToFormat(
        QImage::Format_RGB32);
    QCOMPARE(expected.size(), QSize(35, 35));
    // Drawn into the canvas at once, before any paint of the board.
    QCOMPARE(host.canvas->Canvas().copy(r), expected);
    const QImage after = host.Grab();
    QCOMPARE(DiffBox(before, after).united(r), r);
    QCOMPARE(after.copy(r), expected);
}

// The radius goes up and down between 3 and 13 in steps of 2: 5, 7, 9, 11, 13, 11, 9, 7, 5, 3,
// then 5 again. Around the cell's middle pixel 17 a radius of 5 covers 17 - 5 = 12 to 17 + 5 = 22.
void TestBoardDrawing::ring_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QRect>("box");  // within the cell, inclusive
    QTest::newRow("radius 5 at the first tick") << 1 << QRect(QPoint(12, 12), QPoint(22, 22));
    QTest::newRow("radius 13 at the fifth") << 5 << QRect(QPoint(4, 4), QPoint(30, 30));
    QTest::newRow("radius 3 at the tenth") << 10 << QRect(QPoint(14, 14), QPoint(20, 20));
    QTest::newRow("radius 5 again at the eleventh") << 11 << QRect(QPoint(12, 12), QPoint(22, 22));
}

void TestBoardDrawing::ring()
{
    QFETCH(int, ticks);
    QFETCH(QRect, box);
    BoardHost host;  // no game: the board is empty
    const CellPoint cell{4, 7};
    const QRect r = CellRect(cell).ToQRect();
    const QImage plain = host.Grab().copy(r);
    QImage shown = host.canvas->Canvas().copy(r);

    host.view.Scene().SetRing(cell);
    QVERIFY(WaitForTicks(host, r, ticks, shown));
    const QImage ringed = host.Grab().copy(r);
    QCOMPARE(DiffBox(plain, ringed), box);
    // The ring is yellow.
    QCOMPARE(QColor(ringed.pixel(box.center().x(), box.top())), QColor(Qt::yellow));
}

void TestBoardDrawing::ringFirstShowsAtTheTimersTick()
{
    BoardHost host;
    const CellPoint cell{2, 2};
    const QRect r = CellRect(cell).ToQRect();
    const QImage plain = host.Grab().copy(r);
    host.view.Scene().SetRing(cell);
    QCOMPARE(host.Grab().copy(r), plain);
    QCOMPARE(host.view.Scene().Ring(), cell);
    QTRY_VERIFY_WITH_TIMEOUT(host.Grab().copy(r) != plain, HangLimit);
}

void TestBoardDrawing::repaintKeepsTheRing()
{
    BoardHost host;
    const CellPoint cell{9, 3};
    const QRect r = CellRect(cell).ToQRect();
    const QImage plain = host.Grab().copy(r);
    QImage shown = host.canvas->Canvas().copy(r);
    host.view.Scene().SetRing(cell);
    QVERIFY(WaitForTicks(host, r, 3, shown));  // drawn at radius 9; the next one is 11
    QCOMPARE(DiffBox(plain, host.Grab().copy(r)), QRect(QPoint(8, 8), QPoint(26, 26)));

    // A full repaint draws the ring again, at its current radius.
    host.canvas->RequestRebuild();
    QCOMPARE(DiffBox(plain, host.Grab().copy(r)), QRect(QPoint(6, 6), QPoint(28, 28)));
}

void TestBoardDrawing::ringTakenOffStaysOff()
{
    BoardHost host;
    const CellPoint cell{5, 5};
    const QRect r = CellRect(cell).ToQRect();
    const QImage plain = host.Grab().copy(r);
    host.view.Scene().SetRing(cell);
    QTRY_VERIFY_WITH_TIMEOUT(host.Grab().copy(r) != plain, HangLimit);

    host.view.Scene().SetRing(NoCell);
    QCOMPARE(host.Grab().copy(r), plain);
    QCOMPARE(host.view.Scene().Ring(), NoCell);
    // Neither a full repaint nor the time of two ticks brings it back.
    host.canvas->RequestRebuild();
    QCOMPARE(host.Grab().copy(r), plain);
    QTest::qWait(3 * BoardPainting::RingTickMs);
    QCOMPARE(host.Grab().copy(r), plain);
}

void TestBoardDrawing::bannerWipedByTheNextFullRepaint()
{
    // Blue, to move, will copy from (10, 9) to (10, 10).
    const BoardRows position{
        "2.........", "..........", "..........", "..........", "..........",
        "..........", "..........", "..........", ".........1", "..........",
    };
    BoardHost host;
    QVERIFY(host.Start(position, "hc---"));
    QCOMPARE(host.view.Scene().Selected(), (CellPoint{10, 9}));
    host.Click({5, 5});  // out of reach: the suggestion's ring goes
    QCOMPARE(host.view.Scene().Ring(), NoCell);
    const QImage clean = host.Grab();

    // As the match tells the end of a game that red has won.
    host.view.GameEnded(GameEnd::LastPlayer, 2);
    QCOMPARE(host.view.Scene().BannerLines(), (QStringList{"Победили", "Красные!"}));
    const QImage banner = host.Grab();
    const QRect drawn = DiffBox(clean, banner);
    QVERIFY(!drawn.isEmpty());
    // Title a third of the way down, the name below it, both centred.
    QVERIFY(drawn.top() < 500 / 3 && drawn.bottom() > 500 / 3);
    QVERIFY(qAbs((drawn.left() + drawn.right()) / 2 - 250) <= 4);
    QCOMPARE(host.canvas->cursor().shape(), Qt::ArrowCursor);
    // The name is written in the winner's colour.
    bool red = false;
    for (int y = drawn.top(); y <= drawn.bottom() && !red; ++y)
        for (int x = drawn.left(); x <= drawn.right() && !red; ++x)
            red = banner.pixel(x, y) == qRgb(255, 0, 0);
    QVERIFY(red);

    // A cell drawn at once leaves the rest of the banner in place ...
    host.Click({10, 10});
    QCOMPARE(host.match.Position().At(10, 10), 1);
    QVERIFY(DiffBox(clean, host.Grab()).contains(drawn));
    // ... a full repaint wipes it: a fresh game from the position as it is.
    const Board now = host.match.Position();
    host.match.Start(now, host.match.Settings(), 0);
    QVERIFY(host.view.Scene().BannerLines().isEmpty());
    const QRect left = DiffBox(clean, host.Grab());
    QVERIFY(!left.isEmpty());
    QVERIFY(CellRect(10, 10).ToQRect().contains(left));
}

void TestBoardDrawing::messagesAreWhiteWithAShadowAndCentred()
{
    BoardHost host;  // no game: the board is empty
    const QImage clean = host.Grab();
    // As the match tells that red is smashed and green shut in.
    host.view.PlayersOut({{2, false}, {4, true}});
    QCOMPARE(host.view.Scene().BannerLines(), (QStringList{"Красные разбиты!", "Зелёные закрыты!"}));
    const QImage shown = host.Grab();

    QRect white, dark;
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x) {
            if (shown.pixel(x, y) == clean.pixel(x, y))
                continue;
            const int grey = qGray(shown.pixel(x, y));
            if (grey > 235)
                white |= QRect(x, y, 1, 1);
            else if (grey < 40)
                dark |= QRect(x, y, 1, 1);
        }
    // White text over its black copy two pixels lower and further right.
    QVERIFY(white.width() > 100 && white.height() > 2 * 30);
    QVERIFY2(qAbs(dark.left() - 2 - white.left()) <= 1 && dark.top() - white.top() >= 1 && dark.top() - white.top() <= 4,
             qPrintable(QStringLiteral("white %1,%2 black %3,%4").arg(white.left()).arg(white.top()).arg(dark.left()).arg(dark.top())));
    // Both lines as one block, centred on the board.
    QVERIFY(qAbs((dark.left() + dark.right()) / 2 - 250) <= 4);
    QVERIFY(qAbs((dark.top() + dark.bottom()) / 2 - 250) <= 20);
    // They show for their time; then the board is drawn anew without them.
    QTRY_VERIFY_WITH_TIMEOUT(host.view.Scene().BannerLines().isEmpty(), HangLimit);
    QCOMPARE(host.Grab(), clean);
}

// Creates the QApplication that the widgets need and runs the class. The moc output is included
// below because a Q_OBJECT class declared in a .cpp file needs it there.
QTEST_MAIN(TestBoardDrawing)
#include "test_board_drawing.moc"
