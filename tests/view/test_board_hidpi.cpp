// On a screen of a higher density (the test runs at QT_SCALE_FACTOR 2 and
// 1.5) the board keeps its logical geometry and draws at the full
// resolution: the pictures drawn for the scale, pixel for pixel, not the 1x
// pictures enlarged, and the ring and the text sharp.

#include "BoardHost.h"

#include <QPainter>
#include <QtTest>

#include <cmath>

#include <functional>

namespace {

// Pieces of every colour over the board, empty cells between them.
const BoardRows Spread{"1.2.3.4.5.", ".5.4.3.2.1", "1.2.3.4.5.", ".5.4.3.2.1", "1.2.3.4.5.",
                       ".5.4.3.2.1", "1.2.3.4.5.", ".5.4.3.2.1", "1.2.3.4.5.", ".5.4.3.2.1"};

// The device pixels of a logical rectangle, each edge on the nearest one.
QRect DeviceRect(const QRect& logical, qreal ratio)
{
    const int left = qRound(logical.left() * ratio), top = qRound(logical.top() * ratio);
    return QRect(left, top, qRound((logical.right() + 1) * ratio) - left, qRound((logical.bottom() + 1) * ratio) - top);
}

// The share of the 2 x 2 blocks on the even grid, among those whose pixels
// the filter takes, that are of one colour: all of them in a picture
// enlarged from half its size.
double UniformBlocks(const QImage& img, const std::function<bool(QPoint)>& inside)
{
    int blocks = 0, uniform = 0;
    for (int y = 0; y + 1 < img.height(); y += 2)
        for (int x = 0; x + 1 < img.width(); x += 2) {
            if (!inside(QPoint(x, y)))
                continue;
            const QRgb c = img.pixel(x, y);
            ++blocks;
            uniform += img.pixel(x + 1, y) == c && img.pixel(x, y + 1) == c && img.pixel(x + 1, y + 1) == c;
        }
    return blocks ? double(uniform) / blocks : 1;
}

// Logical pixel (x, y) of the board lies on a piece (away from its rim) or
// on a rod of the lattice, away from the corner balls.
bool OnPieceOrRod(QPointF p)
{
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x) {
            const QRect r = CellRect(x, y).ToQRect();
            if (r.contains(p.toPoint()))
                return std::hypot(p.x() - r.left() - 17, p.y() - r.top() - 17) < 14;
        }
    const bool inLattice = p.x() >= 32 && p.x() < 465 && p.y() >= 28 && p.y() < 460;
    const auto onRod = [](double v, const int (&rods)[11][2]) {
        for (const auto& rod : rods)
            if (v >= rod[0] && v < rod[1] + 1)
                return true;
        return false;
    };
    static const int vertical[11][2] = {{20, 28}, {65, 73}, {110, 118}, {155, 163}, {199, 207}, {244, 252},
                                        {289, 297}, {334, 342}, {379, 387}, {423, 431}, {468, 476}};
    static const int horizontal[11][2] = {{16, 24}, {61, 68}, {105, 113}, {150, 158}, {195, 203}, {240, 248},
                                          {285, 292}, {329, 337}, {374, 382}, {419, 427}, {464, 472}};
    return inLattice && (onRod(p.x(), vertical) || onRod(p.y(), horizontal));
}

// The picture drawn for a scale, as plain pixels.
QImage ArtAt(const QString& path, qreal scale)
{
    const int dot = path.lastIndexOf('.');
    QImage art = QImage(path.left(dot) + QString("@%1x").arg(scale) + path.mid(dot)).convertToFormat(QImage::Format_RGB32);
    art.setDevicePixelRatio(1);
    return art;
}

} // namespace

class TestBoardHiDpi : public QObject {
    Q_OBJECT
private slots:
    void drawsAtTheDevicePixelRatio();
    void piecesAndRodsAreNotEnlargedFrom1x();
    void boardAndCellsArePixelForPixelTheirArt();
};

void TestBoardHiDpi::drawsAtTheDevicePixelRatio()
{
    BoardHost host;
    if (host.pb->devicePixelRatioF() != 2.0)
        QSKIP("the ring's pixels are counted at 2x");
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

void TestBoardHiDpi::piecesAndRodsAreNotEnlargedFrom1x()
{
    BoardHost host;
    const qreal ratio = host.pb->devicePixelRatioF();
    if (ratio != 2.0)
        QSKIP("2 x 2 blocks tell an enlarged picture at 2x");
    host.Setup(Spread, "hcccc");
    const QImage board = host.Grab();
    QCOMPARE(board.size(), QSize(1000, 1000));
    const auto inside = [ratio](QPoint device) { return OnPieceOrRod(QPointF(device) / ratio + QPointF(0.25, 0.25)); };
    // The 1x board doubled, as a screen of twice the density shows a picture
    // that knows no better: every block is of one colour.
    QImage plain(500, 500, QImage::Format_RGB32);
    QPainter(&plain).drawPixmap(0, 0, QPixmap(":/images/board.png"));
    const QImage doubled = plain.scaled(1000, 1000);
    QCOMPARE(UniformBlocks(doubled, inside), 1.0);
    // Drawn for 2x, the shading of the balls and across the rods changes
    // from one device pixel to the next.
    const double share = UniformBlocks(board, inside);
    QVERIFY2(share < 0.5, qPrintable(QString("%1 of the 2 x 2 blocks are of one colour").arg(share)));
}

void TestBoardHiDpi::boardAndCellsArePixelForPixelTheirArt()
{
    BoardHost host;
    const qreal ratio = host.pb->devicePixelRatioF();
    QVERIFY(ratio > 1);
    host.Setup(Spread, "hcccc");
    host.view.MarkTarget(NoCell);
    const QImage board = host.Grab();
    const QSize device = QSize(500, 500) * ratio;
    QCOMPARE(board.size(), device);
    // The cells at their rectangles' device pixels, the board picture drawn
    // for the scale everywhere else.
    const QImage picture = ArtAt(":/images/board.png", ratio);
    QCOMPARE(picture.size(), device);
    QImage expected = picture;
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x) {
            const QRect r = DeviceRect(CellRect(x, y).ToQRect(), ratio);
            // Through the cell bitmap's 16-bit colour, as every cell goes.
            const QImage cell = ArtAt(QString(":/images/cell%1.png").arg(host.game.GetCell(x, y)), ratio)
                                    .convertToFormat(QImage::Format_RGB16).convertToFormat(QImage::Format_RGB32);
            QCOMPARE(cell.size(), QSize(35, 35) * ratio);
            QVERIFY(r.width() <= cell.width() && r.height() <= cell.height());
            QPainter(&expected).drawImage(r.topLeft(), cell, QRect(QPoint(0, 0), r.size()));
        }
    QRect differing;
    for (int y = 0; y < device.height(); ++y)
        for (int x = 0; x < device.width(); ++x)
            if (board.pixel(x, y) != expected.pixel(x, y))
                differing |= QRect(x, y, 1, 1);
    QCOMPARE(differing, QRect());
}

QTEST_MAIN(TestBoardHiDpi)
#include "test_board_hidpi.moc"
