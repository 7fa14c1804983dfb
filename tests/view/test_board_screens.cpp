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
    QTRY_COMPARE_WITH_TIMEOUT(host.canvas->devicePixelRatioF(), ratio, HangLimit);
    QCOMPARE(host.Grab().size(), QSize(500, 500) * ratio);
    for (const QPixmap& cell : host.view.Art().CellImages()) {
        QCOMPARE(cell.devicePixelRatio(), art);
        QCOMPARE(cell.size(), QSize(qRound(35 * art), qRound(35 * art)));
    }
    QCOMPARE(host.turnPiece->pixmap().devicePixelRatio(), art);
    for (BoardCursor which : {BoardCursor::Pointer, BoardCursor::Copy, BoardCursor::Jump, BoardCursor::Select,
                              BoardCursor::Refused}) {
        const QCursor& cursor = host.view.Art().Cursor(which);
        QCOMPARE(cursor.pixmap().devicePixelRatio(), ratio);
        QCOMPARE(cursor.pixmap().size(), QSize(32, 32) * ratio);
        QCOMPARE(cursor.hotSpot(), QPoint(6, 0));  // logical: the fingertip
    }
    QTRY_COMPARE_WITH_TIMEOUT(host.selectionClip->Scale(), clips, HangLimit);
    QCOMPARE(host.ConversionClips()[0]->Scale(), clips);
    QCOMPARE(host.ConversionClips()[7]->Scale(), clips);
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
    QVERIFY(host.Start(Capture, "hcc--"));
    QVERIFY(host.view.Scene().Selected().IsCell());
    ExpectArtOf(host, 1, 1);

    MoveTo(host, high);
    ExpectArtOf(host, 2, 2);
    // The selected piece loops on with the new clip, and the cursor shown
    // is the new one.
    QVERIFY(ShownOnWindow(host.selectionClip) && host.selectionClip->IsPlaying());
    QCOMPARE(host.canvas->cursor().pixmap().devicePixelRatio(), 2.0);

    MoveTo(host, between);
    ExpectArtOf(host, 1.25, 1.5);

    // A move whose conversions are playing finishes them with the clip they
    // started with; the clips change once they have ended.
    host.Click({1, 1});
    host.Click({3, 2});
    QCOMPARE(host.ConversionsPlaying(), 2);
    MoveTo(host, low);
    QTRY_COMPARE_WITH_TIMEOUT(host.canvas->devicePixelRatioF(), 1.0, HangLimit);
    host.Grab();
    QCOMPARE(host.ConversionClips()[0]->Scale(), 1.5);
    QTRY_COMPARE_WITH_TIMEOUT(host.ConversionsPlaying(), 0, HangLimit);
    QCOMPARE(int(host.match.Position().At(2, 2)), 1);
    QCOMPARE(int(host.match.Position().At(4, 3)), 1);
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
