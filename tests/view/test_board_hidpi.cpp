// On a screen of twice the density the board keeps its logical geometry and
// draws at the full resolution, so the ring and the text stay sharp.

#include "BoardHost.h"

#include <QtTest>

class TestBoardHiDpi : public QObject {
    Q_OBJECT
private slots:
    void drawsAtTheDevicePixelRatio();
};

void TestBoardHiDpi::drawsAtTheDevicePixelRatio()
{
    BoardHost host;
    QCOMPARE(host.pb->devicePixelRatioF(), 2.0);
    const BoardRows empty{"..........", "..........", "..........", "..........", "..........",
                          "..........", "..........", "..........", "..........", ".........."};
    host.Setup(empty, "hcccc");
    const QImage plain = host.pb->grab().toImage();
    QCOMPARE(plain.size(), QSize(1000, 1000));
    QCOMPARE(host.view.CellBitmap().size(), QSize(70, 70));
    QCOMPARE(host.view.CellBitmap().devicePixelRatio(), 2.0);

    // The ring at radius 5 spans logical pixels 12..22 of the cell: device
    // pixels 24..45, drawn with a pen two logical pixels wide.
    const CellPoint cell{3, 3};
    host.view.MarkTarget(cell);
    host.view.SelToTimer.stop();
    host.view.SelToTimerTimer();
    const QImage ringed = host.pb->grab().toImage();
    const QRect r = CellRect(cell).ToQRect();
    const QRect device(r.topLeft() * 2, r.size() * 2);
    QRect box;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            if (ringed.pixel(x, y) != plain.pixel(x, y))
                box |= QRect(x - device.left(), y - device.top(), 1, 1);
    QCOMPARE(box, QRect(QPoint(24, 24), QPoint(45, 45)));
    // Sharp: the ring's middle row on its left edge is four device pixels of
    // yellow, not a blur.
    int yellow = 0;
    for (int x = 24; x < 35; ++x)
        yellow += QColor(ringed.pixel(device.left() + x, device.top() + 35)) == QColor(Qt::yellow);
    QCOMPARE(yellow, 4);
}

QTEST_MAIN(TestBoardHiDpi)
#include "test_board_hidpi.moc"
