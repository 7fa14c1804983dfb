// A window that moves to a screen of another scale takes the art drawn for
// that scale, and back; on a screen between two scales the pictures drawn
// for its ratio and the next larger clips, scaled down. The test makes
// three offscreen screens, of the ratios 1, 2 and 1.25.

#include "BoardHost.h"
#include "ClipShown.h"
#include "Waits.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <QtTest>

namespace {

QScreen* Screen(const char* name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name))
            return screen;
    return nullptr;
}

void MoveTo(BoardHost& host, QScreen* screen)
{
    host.window.windowHandle()->setScreen(screen);
    host.window.move(screen->geometry().topLeft() + QPoint(40, 40));
}

// What the board shows is all of one scale: the cell images, the board and
// the cursors drawn for the ratio and, once no conversion plays, both clips
// of the scale given.
void ExpectArtOf(BoardHost& host, qreal ratio, qreal clips)
{
    const qreal art = ratio;
    QTRY_COMPARE_WITH_TIMEOUT(host.pb->devicePixelRatioF(), ratio, HangLimit);
    QCOMPARE(host.Grab().size(), QSize(500, 500) * ratio);
    for (const QPixmap& cell : host.view.CellImages()) {
        QCOMPARE(cell.devicePixelRatio(), art);
        QCOMPARE(cell.size(), QSize(qRound(35 * art), qRound(35 * art)));
    }
    QCOMPARE(host.image2->pixmap().devicePixelRatio(), art);
    for (int slot = 1; slot <= 5; ++slot) {
        const QCursor& cursor = host.view.Cursors()[slot];
        QCOMPARE(cursor.pixmap().devicePixelRatio(), ratio);
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32) * ratio);
        QCOMPARE(cursor.hotSpot(), QPoint(6, 0));  // logical: the fingertip
    }
    QTRY_COMPARE_WITH_TIMEOUT(host.selAVI->Scale(), clips, HangLimit);
    QCOMPARE(host.view.Animators()[1]->Scale(), clips);
    QCOMPARE(host.view.Animators()[8]->Scale(), clips);
}

} // namespace

class TestBoardScreens : public QObject {
    Q_OBJECT
private slots:
    void followsTheScreensRatio();
};

void TestBoardScreens::followsTheScreensRatio()
{
    QScreen* low = Screen("low");
    QScreen* high = Screen("high");
    QScreen* between = Screen("between");
    QVERIFY(low && high && between);
    QCOMPARE(high->devicePixelRatio(), 2.0);
    QCOMPARE(between->devicePixelRatio(), 1.25);

    BoardHost host;
    MoveTo(host, low);
    host.Setup(Capture, "hcc--");
    host.Start();
    QVERIFY(host.view.HasSelection);
    ExpectArtOf(host, 1, 1);

    MoveTo(host, high);
    ExpectArtOf(host, 2, 2);
    // The selected piece loops on with the new clip, and the cursor shown
    // is the new one.
    QVERIFY(ShownOnWindow(host.selAVI) && host.selAVI->IsPlaying());
    QCOMPARE(host.pb->cursor().pixmap().devicePixelRatio(), 2.0);

    MoveTo(host, between);
    ExpectArtOf(host, 1.25, 1.5);

    // A move whose conversions are playing finishes them with the clip they
    // started with; the clips change once they have ended.
    host.Click({1, 1});
    host.Click({3, 2});
    QCOMPARE(host.view.RunningConversions, 2);
    MoveTo(host, low);
    QTRY_COMPARE_WITH_TIMEOUT(host.pb->devicePixelRatioF(), 1.0, HangLimit);
    host.Grab();
    QCOMPARE(host.view.Animators()[1]->Scale(), 1.5);
    QTRY_COMPARE_WITH_TIMEOUT(host.view.RunningConversions, 0, HangLimit);
    QCOMPARE(host.game.Board[2][2], 1);
    QCOMPARE(host.game.Board[4][3], 1);
    ExpectArtOf(host, 1, 1);
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" OVILANE_SCREENS);
    qputenv("QT_SCREEN_SCALE_FACTORS", "low=1;high=2;between=1.25");
    QApplication app(argc, argv);
    TestBoardScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_board_screens.moc"
