// The board at the device pixel ratios of common screens, 1 to 2.5: six
// offscreen screens of those ratios, the board's window moved to each. The
// board keeps its logical geometry and draws at the full resolution: every
// picture drawn for the exact ratio, pixel for pixel, each cell covering
// its device pixels exactly, the rods on device pixels, the ring and the
// message boxes' icons sharp; at 1x exactly the board it always was.

#include "BoardHost.h"
#include "MessageBoxIcon.h"
#include "Pictures.h"
#include "ScaledArt.h"

#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Pieces of every colour over the board, empty cells between them.
const BoardRows Spread{"1.2.3.4.5.", ".5.4.3.2.1", "1.2.3.4.5.", ".5.4.3.2.1", "1.2.3.4.5.",
                       ".5.4.3.2.1", "1.2.3.4.5.", ".5.4.3.2.1", "1.2.3.4.5.", ".5.4.3.2.1"};

// Two pieces in the bottom right corner, the rest of the board empty.
const BoardRows Corner{"..........", "..........", "..........", "..........", "..........",
                       "..........", "..........", "..........", "..........", "........12"};

const QRgb FieldGreen = qRgb(0, 104, 0);

// First and last logical pixel of each rod of the board picture.
const int VerticalRods[11][2] = {{20, 28}, {65, 73}, {110, 118}, {155, 163}, {199, 207}, {244, 252},
                                 {289, 297}, {334, 342}, {379, 387}, {423, 431}, {468, 476}};
const int HorizontalRods[11][2] = {{16, 24}, {61, 68}, {105, 113}, {150, 158}, {195, 203}, {240, 248},
                                   {285, 292}, {329, 337}, {374, 382}, {419, 427}, {464, 472}};

// The device pixel on which a logical edge falls: the nearest, halves up.
int Device(double logical, qreal ratio) { return int(std::floor(logical * ratio + 0.5)); }

// The device pixels of a cell's rectangle, each edge on the nearest one.
QRect DeviceCell(int32_t x, int32_t y, qreal ratio)
{
    const CellRectangle r = CellRect(x, y);
    return QRect(QPoint(Device(r.Left, ratio), Device(r.Top, ratio)),
                 QPoint(Device(r.Right, ratio) - 1, Device(r.Bottom, ratio) - 1));
}

bool UnderACell(QPoint device, qreal ratio)
{
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x)
            if (DeviceCell(x, y, ratio).contains(device))
                return true;
    return false;
}

void AddRatios()
{
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5})
        QTest::addRow("%gx", ratio) << ratio;
}

QScreen* ScreenOf(qreal ratio)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}

// The host's window on the screen of the ratio, its board drawn there.
bool PutOn(BoardHost& host, qreal ratio)
{
    QScreen* screen = ScreenOf(ratio);
    if (!screen)
        return false;
    host.window.windowHandle()->setScreen(screen);
    host.window.move(screen->geometry().topLeft() + QPoint(40, 40));
    return QTest::qWaitFor([&] { return host.canvas->devicePixelRatioF() == ratio; }, HangLimit);
}

// A game from the position on the board, its move handed to the first
// player, without the suggestion's ring: only the pieces and the board show.
bool StartWithoutRing(BoardHost& host, const BoardRows& rows, const char* kinds)
{
    if (!host.Start(rows, kinds) || !host.match.AwaitsPersonMove())
        return false;
    host.view.Scene().SetRing(NoCell);
    return host.view.Scene().Ring() == NoCell;
}

// The move pressed on the board by the person to move, and the turn it
// ends: its captures converted and the next move handed over.
bool PlayAndHandOver(BoardHost& host, Move move)
{
    const int mover = host.match.PlayerToMove();
    host.view.Scene().Press(move.from);
    host.view.Scene().Press(move.to);
    const PlayedMove& played = host.match.LastMove();
    if (played.player != mover || played.move != move)
        return false;
    return QTest::qWaitFor([&] { return host.match.AwaitsPersonMove() && host.match.PlayerToMove() != mover; },
                           HangLimit);
}

// The canvas once the ring set on it has pulsed for so many ticks, each of
// which draws it anew at its next radius (5 at the first, 7 at the second):
// the grab after as many changes from the one before it showed.
QImage RingAfterTicks(BoardHost& host, const QImage& withoutRing, int ticks)
{
    QImage ringed = withoutRing;
    for (int tick = 1; tick <= ticks; ++tick) {
        const QImage before = ringed;
        if (!QTest::qWaitFor(
                [&] {
                    ringed = host.Grab();
                    return ringed != before;
                },
                HangLimit))
            return {};
    }
    return ringed;
}

// The board as it must look, composed here from the description: the board
// picture drawn for the ratio, and each cell's picture, drawn for where its
// corner lies within its first device pixel and through the cell bitmap's
// 16-bit colour, over the device pixels of its rectangle.
QImage ComposedBoard(const Board& position, qreal ratio)
{
    QImage expected = Pictures::Board(ratio).convertToFormat(QImage::Format_RGB32);
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x) {
            const CellRectangle r = CellRect(x, y);
            const QRect device = DeviceCell(x, y, ratio);
            const QPointF offset(r.Left * ratio - device.left(), r.Top * ratio - device.top());
            const QImage cell = Pictures::Cell(position.At(x, y), ratio, offset)
                                    .convertToFormat(QImage::Format_RGB16)
                                    .convertToFormat(QImage::Format_RGB32);
            if (cell.size() != device.size())
                return {};
            QPainter(&expected).drawImage(device.topLeft(), cell);
        }
    return expected;
}

// A picture's pixels alone, whatever ratio it carries.
QImage Plain(const QImage& picture)
{
    QImage plain = picture.convertToFormat(QImage::Format_ARGB32);
    plain.setDevicePixelRatio(1);
    return plain;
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
    return inLattice && (onRod(p.x(), VerticalRods) || onRod(p.y(), HorizontalRods));
}

} // namespace

class TestBoardHiDpi : public QObject {
    Q_OBJECT
private slots:
    void everyPixelBelongsToAPicture_data() { AddRatios(); }
    void everyPixelBelongsToAPicture();
    void rodsOnDevicePixels_data() { AddRatios(); }
    void rodsOnDevicePixels();
    void oneXIsTheBoardItWas();
    void ringDrawnAtTheRatio();
    void piecesAndRodsAreNotEnlargedFrom1x();
    void messageBoxIconDrawnForTheRatio_data() { AddRatios(); }
    void messageBoxIconDrawnForTheRatio();
    void anyRatioGetsItsArt_data();
    void anyRatioGetsItsArt();
    void preparedArtIsTheArtLoaded_data();
    void preparedArtIsTheArtLoaded();
};

void TestBoardHiDpi::everyPixelBelongsToAPicture()
{
    QFETCH(qreal, ratio);
    BoardHost host;
    QVERIFY(PutOn(host, ratio));
    QVERIFY(StartWithoutRing(host, Spread, "hhhhh"));
    const QImage board = host.Grab();
    QCOMPARE(board.size(), QSize(Device(500, ratio), Device(500, ratio)));
    const auto compare = [&] {
        const QImage board = host.Grab();
        const QImage expected = ComposedBoard(host.match.Position(), ratio);
        if (expected.isNull())
            return QString("a cell's picture does not cover its device pixels exactly");
        QRect differing;
        int count = 0;
        for (int y = 0; y < board.height(); ++y)
            for (int x = 0; x < board.width(); ++x)
                if (board.pixel(x, y) != expected.pixel(x, y)) {
                    differing |= QRect(x, y, 1, 1);
                    ++count;
                }
        return count == 0 ? QString() : QString("%1 pixels differ within %2,%3 %4x%5").arg(count)
                                            .arg(differing.x()).arg(differing.y())
                                            .arg(differing.width()).arg(differing.height());
    };
    QString fault = compare();
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // Cells drawn one at a time, as moves draw them, lay the same pixels:
    // pieces where the board had empty cells and the other way round, at
    // cells that start a quarter, a half and three quarters into a pixel,
    // and the pieces their captures convert.
    for (const Move move : {Move{{1, 1}, {2, 3}}, Move{{3, 1}, {2, 1}}, Move{{5, 3}, {4, 3}}, Move{{7, 7}, {7, 8}},
                            Move{{9, 3}, {9, 4}}, Move{{10, 10}, {9, 8}}})
        QVERIFY(PlayAndHandOver(host, move));
    const Board& position = host.match.Position();
    for (CellPoint c : {CellPoint{1, 1}, CellPoint{10, 10}})
        QCOMPARE(int(position.At(c)), 0);
    for (const auto& [c, player] : {std::pair{CellPoint{2, 1}, 2}, std::pair{CellPoint{4, 3}, 3},
                                    std::pair{CellPoint{7, 8}, 4}, std::pair{CellPoint{9, 4}, 5},
                                    std::pair{CellPoint{2, 2}, 2}, std::pair{CellPoint{8, 8}, 1}})
        QCOMPARE(int(position.At(c)), player);
    // The ring of the move handed over goes; its cell is drawn anew.
    host.view.Scene().SetRing(NoCell);
    fault = compare();
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestBoardHiDpi::rodsOnDevicePixels()
{
    // Between the cells only the field's green and the rods show, with
    // nothing between them: the field has no red at all, the darkest edge
    // of a rod has 127, and a column that mixes the two lies in between.
    // Each rod covers exactly the device pixels of its logical edges.
    QFETCH(qreal, ratio);
    BoardHost host;
    QVERIFY(PutOn(host, ratio));
    QVERIFY(StartWithoutRing(host, Spread, "hcccc"));
    const QImage board = host.Grab();
    int blended = 0, misplaced = 0;
    const auto check = [&](QPoint device, bool onRod) {
        if (UnderACell(device, ratio))
            return;
        const QRgb c = board.pixel(device);
        if (c != FieldGreen && qRed(c) < 125)
            ++blended;
        else if (onRod != (c != FieldGreen))
            ++misplaced;
    };
    const auto onRodAt = [ratio](int device, const int (&rods)[11][2]) {
        for (const auto& rod : rods)
            if (device >= Device(rod[0], ratio) && device < Device(rod[1] + 1, ratio))
                return true;
        return false;
    };
    // Across the vertical rods through the middle of every row of cells,
    // and down the horizontal ones through the middle of every column.
    for (int32_t k = 1; k <= BoardSize; ++k) {
        const int row = Device(CellRect(1, k).Top + 17, ratio);
        for (int x = Device(VerticalRods[0][0] - 1, ratio); x <= Device(VerticalRods[10][1] + 2, ratio); ++x)
            check(QPoint(x, row), onRodAt(x, VerticalRods));
        const int column = Device(CellRect(k, 1).Left + 17, ratio);
        for (int y = Device(HorizontalRods[0][0] - 1, ratio); y <= Device(HorizontalRods[10][1] + 2, ratio); ++y)
            check(QPoint(column, y), onRodAt(y, HorizontalRods));
    }
    QCOMPARE(blended, 0);
    QCOMPARE(misplaced, 0);
}

void TestBoardHiDpi::oneXIsTheBoardItWas()
{
    // A grab of this position with its ring at its second step (radius 7),
    // taken before the art was drawn at run time for other ratios: at 1x
    // nothing may change.
    BoardHost host;
    QVERIFY(PutOn(host, 1));
    QVERIFY(StartWithoutRing(host, Spread, "hcccc"));
    const QImage withoutRing = host.Grab();
    host.view.Scene().SetRing({2, 1});
    const QImage ringed = RingAfterTicks(host, withoutRing, 2);
    const QImage before(QStringLiteral(OVILANE_BOARD_1X));
    QVERIFY(!before.isNull());
    QCOMPARE(ringed, before.convertToFormat(QImage::Format_RGB32));
}

void TestBoardHiDpi::ringDrawnAtTheRatio()
{
    BoardHost host;
    QVERIFY(PutOn(host, 2));
    QVERIFY(StartWithoutRing(host, Corner, "hh---"));
    const QImage plain = host.Grab();
    QCOMPARE(plain.size(), QSize(1000, 1000));
    // The empty cell is its 70 x 70 picture drawn for 2x, through the cell
    // bitmap's 16-bit colour, pixel for pixel.
    const CellPoint cell{3, 3};
    const QRect r = CellRect(cell).ToQRect();
    const QRect device(r.topLeft() * 2, r.size() * 2);
    QImage emptyCell =
        Pictures::Cell(0, 2).convertToFormat(QImage::Format_RGB16).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(emptyCell.size(), QSize(70, 70));
    emptyCell.setDevicePixelRatio(2);
    QCOMPARE(plain.copy(device), emptyCell);

    // The ring at radius 5 spans logical pixels 12..22 of the cell: device
    // pixels 24..45, drawn with a pen two logical pixels wide.
    host.view.Scene().SetRing(cell);
    const QImage ringed = RingAfterTicks(host, plain, 1);
    QVERIFY(!ringed.isNull());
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
    QVERIFY(PutOn(host, 2));
    QVERIFY(StartWithoutRing(host, Spread, "hcccc"));
    const QImage board = host.Grab();
    QCOMPARE(board.size(), QSize(1000, 1000));
    const auto inside = [](QPoint device) { return OnPieceOrRod(QPointF(device) / 2 + QPointF(0.25, 0.25)); };
    // The 1x board doubled, as a screen of twice the density shows a picture
    // that knows no better: every block is of one colour.
    QImage plain(500, 500, QImage::Format_RGB32);
    QPainter(&plain).drawPixmap(0, 0, QPixmap(":/images/board.png"));
    QCOMPARE(UniformBlocks(plain.scaled(1000, 1000), inside), 1.0);
    // Drawn for 2x, the shading of the balls and across the rods changes
    // from one device pixel to the next.
    const double share = UniformBlocks(board, inside);
    QVERIFY2(share < 0.5, qPrintable(QString("%1 of the 2 x 2 blocks are of one colour").arg(share)));
}

void TestBoardHiDpi::messageBoxIconDrawnForTheRatio()
{
    // The box takes the ratio of its parent's screen, and its icon is the
    // picture drawn for that ratio, not the style's small icon enlarged.
    QFETCH(qreal, ratio);
    QWidget parent;
    parent.resize(200, 100);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent, HangLimit));
    parent.windowHandle()->setScreen(ScreenOf(ratio));
    parent.move(ScreenOf(ratio)->geometry().topLeft() + QPoint(40, 40));
    QTRY_COMPARE_WITH_TIMEOUT(parent.devicePixelRatioF(), ratio, HangLimit);
    for (const auto& [icon, kind] : {std::pair{QMessageBox::Question, 0}, std::pair{QMessageBox::Warning, 1},
                                     std::pair{QMessageBox::Critical, 2}}) {
        QMessageBox box(icon, QStringLiteral("Ovilane"), QStringLiteral("Желаете выйти из программы?"),
                        QMessageBox::Yes | QMessageBox::Cancel, &parent);
        GiveScaledIcon(box);
        const QPixmap pixmap = box.iconPixmap();
        QCOMPARE(pixmap.devicePixelRatio(), ratio);
        QCOMPARE(Plain(pixmap.toImage()), Plain(Pictures::MessageIcon(kind, ratio)));
        // As the box shows it: the label paints the picture pixel for pixel.
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box, HangLimit));
        auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
        QVERIFY(label);
        const QImage shown = Plain(label->grab().toImage());
        const QImage drawn = Plain(Pictures::MessageIcon(kind, ratio));
        QCOMPARE(shown.size(), drawn.size());
        int differing = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                differing += qAlpha(drawn.pixel(x, y)) == 255 && shown.pixel(x, y) != drawn.pixel(x, y);
        QCOMPARE(differing, 0);
        if (ratio == 2) {
            // Sharp at 2x: along the picture's edges most 2 x 2 blocks are
            // not of one colour, as they all would be in a 1x icon doubled.
            const auto onEdge = [&](QPoint p) {
                for (int dy = -1; dy <= 2; ++dy)
                    for (int dx = -1; dx <= 2; ++dx)
                        if (drawn.rect().contains(p + QPoint(dx, dy)) && drawn.pixel(p + QPoint(dx, dy)) != drawn.pixel(p))
                            return qAlpha(drawn.pixel(p)) == 255;
                return false;
            };
            const double share = UniformBlocks(shown, onEdge);
            QVERIFY2(share < 0.75, qPrintable(QString("%1 of the 2 x 2 blocks are of one colour").arg(share)));
        }
        box.hide();
    }
}

void TestBoardHiDpi::anyRatioGetsItsArt_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<qreal>("scale");  // of the art it gets
    QTest::newRow("1x, shipped") << 1.0 << 1.0;
    QTest::newRow("2x, shipped") << 2.0 << 2.0;
    QTest::newRow("1.333x") << 4.0 / 3 << 4.0 / 3;
    QTest::newRow("a zoom below 1") << 0.8 << 0.8;
    QTest::newRow("3x") << 3.0 << 3.0;
    QTest::newRow("below the least") << 0.2 << 0.5;
    QTest::newRow("beyond the most") << 9.0 << 4.0;
    QTest::newRow("zero") << 0.0 << 1.0;
    QTest::newRow("negative") << -2.0 << 1.0;
    QTest::newRow("not a number") << std::numeric_limits<qreal>::quiet_NaN() << 1.0;
    QTest::newRow("infinite") << std::numeric_limits<qreal>::infinity() << 1.0;
}

void TestBoardHiDpi::anyRatioGetsItsArt()
{
    QFETCH(qreal, ratio);
    QFETCH(qreal, scale);
    for (const QString& name : {QStringLiteral("images/board.png"), QStringLiteral("images/kind2.png"),
                                QStringLiteral("cursors/CURPLUS.png")}) {
        const QPixmap art = LoadScaledArt(":/" + name, ratio);
        QCOMPARE(art.devicePixelRatio(), scale);
        QCOMPARE(Plain(art.toImage()), Plain(Pictures::Draw(name, scale)));
        // Kept: the same ratio again is the same picture, not drawn anew.
        QCOMPARE(LoadScaledArt(":/" + name, ratio).cacheKey(), art.cacheKey());
    }
    QVERIFY(LoadScaledArt(QStringLiteral(":/images/none.png"), ratio).isNull());
    QVERIFY(LoadCellArt(6, ratio, QPoint(30, 25)).isNull());
}

void TestBoardHiDpi::preparedArtIsTheArtLoaded_data()
{
    QTest::addColumn<qreal>("prepared");
    QTest::addColumn<qreal>("asked");
    QTest::newRow("2x, shipped") << 2.0 << 2.0;
    QTest::newRow("1.75x, drawn") << 1.75 << 1.75;
    QTest::newRow("prepared for 2x, asked for 1x") << 2.0 << 1.0;
    QTest::newRow("prepared for 1x, asked for 1.25x") << 1.0 << 1.25;
}

void TestBoardHiDpi::preparedArtIsTheArtLoaded()
{
    // Read by a worker at the start, every picture is the one the program
    // reads or draws itself, at the scale asked for, whatever was prepared.
    QFETCH(qreal, prepared);
    QFETCH(qreal, asked);
    ClearScaledArt();
    PrepareScaledArt(prepared);
    const QStringList names = Pictures::Names();
    for (const QString& name : names) {
        const QPixmap art = LoadScaledArt(":/" + name, asked);
        QCOMPARE(art.devicePixelRatio(), asked);
        QCOMPARE(Plain(art.toImage()), Plain(Pictures::Draw(name, asked)));
    }
    // Forgetting waits for a preparation still in flight.
    PrepareScaledArt(prepared);
    ClearScaledArt();
    QCOMPARE(Plain(LoadScaledArt(QStringLiteral(":/images/board.png"), asked).toImage()),
             Plain(Pictures::Draw(QStringLiteral("images/board.png"), asked)));
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" OVILANE_SCREENS);
    qputenv("QT_SCREEN_SCALE_FACTORS", "r100=1;r125=1.25;r150=1.5;r175=1.75;r200=2;r250=2.5");
    QApplication app(argc, argv);
    TestBoardHiDpi test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_board_hidpi.moc"
