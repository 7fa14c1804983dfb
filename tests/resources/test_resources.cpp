// The pictures inside the program: sizes, the pixels that the board's
// geometry and the other windows rely on, and that the committed files are
// exactly what the generator draws.

#include "Pictures.h"

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

// Loads the program's pictures and checks them pixel by pixel against the layout written down here
// in logical pixels, that is, pixels of the 1x picture. The first group of cases checks the 1x
// files; the second repeats the structure at 1x, 1.5x and 2x, with Device and its companions
// turning logical positions into device pixels and AtScale naming the file. Further cases tell a
// picture drawn for its size from an enlarged one by looking at 2 x 2 blocks. The last two compare
// the shipped pictures with what Pictures::Draw gives, and the committed files with a new run of
// the generator.
const QRgb FieldGreen = qRgb(0, 104, 0);

// First and last pixel of each rod, and of the opening after it.
constexpr std::array<std::array<int, 2>, 11> VerticalRods = {{
    {20, 28}, {65, 73}, {110, 118}, {155, 163}, {199, 207}, {244, 252},
    {289, 297}, {334, 342}, {379, 387}, {423, 431}, {468, 476}}};
// Eleven rods bound ten openings: opening n lies between rods n - 1 and n. The first row, for
// example, runs from 25 to 60, 36 pixels. The rods are 8 or 9 pixels thick, so positions must be
// looked up here and not computed from a fixed step.
constexpr std::array<std::array<int, 2>, 11> HorizontalRods = {{
    {16, 24}, {61, 68}, {105, 113}, {150, 158}, {195, 203}, {240, 248},
    {285, 292}, {329, 337}, {374, 382}, {419, 427}, {464, 472}}};

// The field's green has no red and fails the first test; the rods' middle colour, about 207, 157,
// 64, passes them all.
bool IsRod(QRgb c)
{
    // Golden brown: red over green over blue, far from the field.
    return qRed(c) >= 100 && qRed(c) > qGreen(c) && qGreen(c) > qBlue(c) && qBlue(c) < 100;
}

// A picture that cannot be read comes back null, and its size then fails the caller's check. The
// common format lets alpha be read and whole images be compared.
QImage Load(const QString& path)
{
    QImage img(path);
    return img.isNull() ? img : img.convertToFormat(QImage::Format_ARGB32);
}

// Antialiased edges may round a channel one step differently on another
// processor (Qt blends with whatever vector unit it finds); the hard pixels
// of the pixel art and every layout stay exact.
bool SamePicture(const QImage& a, const QImage& b)
{
    // Size is compared before the pixels, as the loop reads b at a's coordinates.
    if (a.size() != b.size() || a.isNull() != b.isNull())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // One step in any channel is let through, alpha included: a green of 104 matches 105
            // but not 106.
            if (std::abs(qRed(p) - qRed(q)) > 1 || std::abs(qGreen(p) - qGreen(q)) > 1 ||
                std::abs(qBlue(p) - qBlue(q)) > 1 || std::abs(qAlpha(p) - qAlpha(q)) > 1)
                return false;
        }
    return true;
}

// Without an area the whole picture is taken. The set tells which colours occur, not how often, so
// comparing it with a set of one colour proves a flat fill.
QSet<QRgb> Colours(const QImage& img, QRect area = {})
{
    if (area.isNull())
        area = img.rect();
    QSet<QRgb> set;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            set.insert(img.pixel(x, y));
    return set;
}

// The device pixel on which a logical edge falls at a scale (halves up),
// and the device pixels of a logical span first..last.
int Device(double logical, double scale) { return int(std::floor(logical * scale + 0.5)); }
std::array<int, 2> DeviceSpan(int first, int last, double scale)
{
    // The end is the edge after the last pixel, less one, so that neighbouring spans meet without
    // a gap or an overlap. At 1.5 the rod 20..28 becomes 30..43, as 29 * 1.5 = 43.5 rounds up to
    // 44, and the opening after it starts at 44.
    return {Device(first, scale), Device(last + 1, scale) - 1};
}
// Both corners belong to the rectangle, before and after scaling: (1,1) to (33,33) at 1.5 becomes
// (2,2) to (50,50).
QRect DeviceRect(QPoint topLeft, QPoint bottomRight, double scale)
{
    const auto [l, r] = DeviceSpan(topLeft.x(), bottomRight.x(), scale);
    const auto [t, b] = DeviceSpan(topLeft.y(), bottomRight.y(), scale);
    return QRect(QPoint(l, t), QPoint(r, b));
}
// The device pixel under the middle of a logical pixel.
QPoint DevicePoint(QPoint logical, double scale)
{
    // Half a pixel is added to reach the middle before scaling: logical 17 at 1.5 gives 26.25, so
    // device pixel 26.
    return QPoint(int((logical.x() + 0.5) * scale), int((logical.y() + 0.5) * scale));
}

QString AtScale(const QString& path, double scale)
{
    if (scale == 1)
        return path;
    const int dot = path.lastIndexOf('.');
    return path.left(dot) + QString("@%1x").arg(scale) + path.mid(dot);
}

// The share of the 2 x 2 blocks on the even grid within the area that are of
// one colour: a picture enlarged from half its size has nothing else.
double UniformBlocks(const QImage& img, const QRect& area, const std::function<bool(QRgb)>& counted)
{
    int blocks = 0, uniform = 0;
    // Clearing the lowest bit starts the blocks on an even pixel, where the blocks of a doubled
    // picture would start: from 11 the loop starts at 10. The bound y + 1 keeps the lower half of
    // a block inside the area.
    for (int y = area.top() & ~1; y + 1 <= area.bottom(); y += 2)
        for (int x = area.left() & ~1; x + 1 <= area.right(); x += 2) {
            const QRgb c = img.pixel(x, y);
            // The block's upper left pixel alone decides whether the block is counted.
            if (!counted(c))
                continue;
            ++blocks;
            uniform += img.pixel(x + 1, y) == c && img.pixel(x, y + 1) == c && img.pixel(x + 1, y + 1) == c;
        }
    // With nothing counted the answer is 1, the value of an enlarged picture, so an area with
    // nothing drawn in it fails the caller's upper limit.
    return blocks ? double(uniform) / blocks : 1;
}

void AddScales()
{
    QTest::addColumn<double>("scale");
    // The rows are named 1x, 1.5x and 2x, as %g leaves out trailing zeros.
    for (double scale : {1.0, 1.5, 2.0})
        QTest::addRow("%gx", scale) << scale;
}

} // namespace

// A slot whose name ends in _data fills the table for the slot of the same name, which then runs
// once for each row and fetches its values by column name. Every case loads the pictures it needs
// itself, so none depends on another having run.
class TestResources : public QObject {
    Q_OBJECT
private slots:
    void openingsAreFieldGreen();
    void rodsAreShadedCylinders();
    void rodsJoinAtCrossings();
    void cornerBalls();
    void cellImages_data();
    void cellImages();
    void emptyCell();
    void kindPictures_data();
    void kindPictures();
    void glyphs_data();
    void glyphs();
    void cursors_data();
    void cursors();
    void icons_data();
    void icons();
    // The same structure at every scale the art is drawn for.
    void boardAtScale_data() { AddScales(); }
    void boardAtScale();
    void cellsAtScale_data();
    void cellsAtScale();
    void picturesAtScale_data();
    void picturesAtScale();
    void cursorsAtScale_data();
    void cursorsAtScale();
    void drawnForTheScaleNotEnlarged_data();
    void drawnForTheScaleNotEnlarged();
    void nobodyIsTypeAboveOneX_data();
    void nobodyIsTypeAboveOneX();
    void shippedSetsAreTheDescription_data();
    void shippedSetsAreTheDescription();
    void regeneratingGivesTheCommittedFiles();
};

void TestResources::openingsAreFieldGreen()
{
    const QImage board = Load(":/images/board.png");
    QCOMPARE(board.size(), QSize(500, 500));
    int pixels = 0;
    for (int row = 1; row <= 10; ++row)
        for (int col = 1; col <= 10; ++col) {
            // From the pixel after one rod to the pixel before the next. For column 1, row 1 that
            // is x 29..64 and y 25..60.
            const QRect opening(QPoint(VerticalRods[col - 1][1] + 1, HorizontalRods[row - 1][1] + 1),
                                QPoint(VerticalRods[col][0] - 1, HorizontalRods[row][0] - 1));
            // A cell picture is 35 x 35, so an opening must be at least that large; the uneven
            // spacing of the rods makes some of them 36.
            QVERIFY(opening.width() == 35 || opening.width() == 36);
            QVERIFY(opening.height() == 35 || opening.height() == 36);
            const QSet<QRgb> colours = Colours(board, opening);
            QVERIFY2(colours == QSet<QRgb>{FieldGreen}, qPrintable(QString("opening %1,%2").arg(col).arg(row)));
            pixels += opening.width() * opening.height();
        }
    // More than 122500 pixels looked at, which shows that the openings are not all of the smaller
    // size. With the spans above the sum is 358 * 360 = 128880.
    QVERIFY(pixels > 100 * 35 * 35);
    // Outside the lattice, away from the corner balls, the field goes on.
    QCOMPARE(board.pixel(5, 250), FieldGreen);
    QCOMPARE(board.pixel(490, 250), FieldGreen);
    QCOMPARE(board.pixel(250, 5), FieldGreen);
    QCOMPARE(board.pixel(250, 490), FieldGreen);
}

void TestResources::rodsAreShadedCylinders()
{
    const QImage board = Load(":/images/board.png");
    // Across each vertical rod in the middle of row 5's opening, and across
    // each horizontal rod in the middle of column 5's opening.
    for (int k = 0; k <= 10; ++k) {
        for (bool vertical : {true, false}) {
            const auto [first, last] = vertical ? VerticalRods[k] : HorizontalRods[k];
            // Walks across a rod at a fixed place on its length. Row 5's opening is y 204..239 and
            // column 5's is x 208..243, hence 222 and 225.
            auto at = [&](int pos) { return vertical ? board.pixel(pos, 222) : board.pixel(225, pos); };
            const QString where = QString("%1 rod %2").arg(vertical ? "vertical" : "horizontal").arg(k);
            // Green directly before and after the rod fixes both of its edges to the pixel; the
            // loop below then shows that it has no hole between them.
            QVERIFY2(at(first - 1) == FieldGreen && at(last + 1) == FieldGreen, qPrintable(where));
            for (int p = first; p <= last; ++p)
                QVERIFY2(IsRod(at(p)), qPrintable(where));
            const QRgb edge = at(first), middle = at((first + last) / 2);
            // The middle has to be clearly brighter than the edge, or the rod would look flat. For
            // the rod 20..28 the edge is read at 20 and the middle at 24.
            QVERIFY2(qGray(middle) > qGray(edge) + 40, qPrintable(where));
            QVERIFY2(qAbs(qRed(middle) - 207) <= 16 && qAbs(qGreen(middle) - 157) <= 16
                         && qAbs(qBlue(middle) - 64) <= 16, qPrintable(where));
            QVERIFY2(qAbs(qRed(edge) - 127) <= 24 && qAbs(qGreen(edge) - 91) <= 24, qPrintable(where));
        }
    }
    // Each rod runs from the first rod of the other direction to the last.
    QVERIFY(IsRod(board.pixel(244, 17)) && IsRod(board.pixel(244, 471)));
    // x = 21 and x = 475 lie within the first and the last vertical rod, so the horizontal rod at
    // 240..248 reaches across both.
    QVERIFY(IsRod(board.pixel(21, 240)) && IsRod(board.pixel(475, 240)));
    // Two pixels above the first horizontal rod, and on the next line two below the last, the
    // vertical rod must have ended.
    QCOMPARE(board.pixel(248, 14), FieldGreen);
    QCOMPARE(board.pixel(248, 474), FieldGreen);
}

void TestResources::rodsJoinAtCrossings()
{
    const QImage board = Load(":/images/board.png");
    // Inner crossings only: the outermost rods, 0 and 10, are left out, and it is at their corners
    // that the balls sit.
    for (int i = 1; i <= 9; ++i)
        for (int j = 1; j <= 9; ++j) {
            const QRect cross(QPoint(VerticalRods[i][0], HorizontalRods[j][0]),
                              QPoint(VerticalRods[i][1], HorizontalRods[j][1]));
            // No pixel of the crossing may be green or off the rod's hues, whichever rod is drawn
            // on top. The first crossing covers x 65..73 and y 61..68.
            for (QRgb c : Colours(board, cross))
                QVERIFY(IsRod(c));
        }
}

void TestResources::cornerBalls()
{
    const QImage board = Load(":/images/board.png");
    // Inclusive boxes, 16 or 17 pixels to a side. They are not quite alike, so each is written out
    // instead of mirrored from the first.
    const std::array<QRect, 4> balls = {QRect(QPoint(16, 11), QPoint(31, 27)), QRect(QPoint(465, 11), QPoint(481, 27)),
                                        QRect(QPoint(16, 461), QPoint(31, 476)), QRect(QPoint(465, 461), QPoint(481, 476))};
    for (const QRect& ball : balls) {
        const QPoint c = ball.center();
        // Covers its box edge to edge through the middle...
        QVERIFY(board.pixel(ball.left(), c.y()) != FieldGreen);
        QVERIFY(board.pixel(ball.right(), c.y()) != FieldGreen);
        QVERIFY(board.pixel(c.x(), ball.top()) != FieldGreen);
        QVERIFY(board.pixel(c.x(), ball.bottom()) != FieldGreen);
        // ...but is round, and ends at the box on its outer sides.
        const bool left = c.x() < 250, top = c.y() < 250;
        // Looks at the corner of the box that points away from the board, since rods run into the
        // ball on its inner sides. For the upper left ball that is (16,11).
        QCOMPARE(board.pixel(left ? ball.left() : ball.right(), top ? ball.top() : ball.bottom()), FieldGreen);
        QCOMPARE(board.pixel(left ? ball.left() - 1 : ball.right() + 1, c.y()), FieldGreen);
        QCOMPARE(board.pixel(c.x(), top ? ball.top() - 1 : ball.bottom() + 1), FieldGreen);
        // Lit from the upper right, darker to the lower left.
        const QRgb lit = board.pixel(c.x() + 3, c.y() - 3), shade = board.pixel(c.x() - 4, c.y() + 4);
        // Three pixels up and right of the centre against four down and left: the difference in
        // gray must exceed 50, so that a flat disc fails.
        QVERIFY(qGray(lit) > qGray(shade) + 50);
        QVERIFY(qRed(lit) > qBlue(lit) + 60);  // brass, not gray
    }
}

// Two reference colours for each player's ball: the body, which must occur somewhere, and the
// light, which the brightest pixel must come close to.
void TestResources::cellImages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("body");
    QTest::addColumn<QColor>("light");
    QTest::newRow("1 blue") << 1 << QColor(8, 8, 168) << QColor(96, 96, 248);
    QTest::newRow("2 red") << 2 << QColor(168, 16, 8) << QColor(248, 96, 96);
    QTest::newRow("3 magenta") << 3 << QColor(168, 8, 168) << QColor(248, 96, 248);
    QTest::newRow("4 green") << 4 << QColor(8, 168, 16) << QColor(96, 248, 104);
    QTest::newRow("5 yellow") << 5 << QColor(168, 160, 8) << QColor(248, 240, 88);
}

void TestResources::cellImages()
{
    QFETCH(int, index);
    QFETCH(QColor, body);
    QFETCH(QColor, light);
    const QImage cell = Load(QString(":/images/cell%1.png").arg(index));
    QCOMPARE(cell.size(), QSize(35, 35));
    // Load gives a format with alpha, so the second half decides: dropping the alpha must not make
    // two colours fall together.
    QVERIFY(!cell.hasAlphaChannel() || Colours(cell).size() == Colours(cell.convertToFormat(QImage::Format_RGB32)).size());
    for (QRgb c : Colours(cell)) {
        QCOMPARE(qAlpha(c), 255);
        // The lowest three bits of each channel are zero, as in 104 = 13 * 8. A smooth blend
        // between two colours would soon break this.
        QVERIFY2(qRed(c) % 8 == 0 && qGreen(c) % 8 == 0 && qBlue(c) % 8 == 0, "16-bit colour");
    }
    // On the plain field green, without the empty cell's frame.
    for (QPoint p : {QPoint(0, 0), QPoint(34, 0), QPoint(0, 34), QPoint(34, 34), QPoint(1, 1), QPoint(33, 33),
                     QPoint(17, 0), QPoint(0, 17), QPoint(34, 17), QPoint(17, 34)})
        QCOMPARE(cell.pixel(p), FieldGreen);
    // A ball across pixels 1..32, the same shape in every colour.
    for (QPoint p : {QPoint(1, 17), QPoint(32, 17), QPoint(17, 1), QPoint(17, 32)})
        QVERIFY(cell.pixel(p) != FieldGreen);
    // Brightest near 26, 9 in the highlight colour; darkest at the left edge.
    QPoint brightest, darkest;
    // brightest starts at (0,0), a green corner, so the first brighter pixel of the ball replaces
    // it. darkest starts null, which no pixel in this loop can be, since x and y begin at 1.
    for (int y = 1; y <= 32; ++y)
        for (int x = 1; x <= 32; ++x) {
            if (qGray(cell.pixel(x, y)) > qGray(cell.pixel(brightest)))
                brightest = QPoint(x, y);
            // The green is passed over because it belongs to the field and could be darker than
            // the ball's shadow.
            if (cell.pixel(x, y) != FieldGreen && (darkest.isNull() || qGray(cell.pixel(x, y)) < qGray(cell.pixel(darkest))))
                darkest = QPoint(x, y);
        }
    // The distance is the sum of both differences, so (27,11) is still allowed: 1 + 2 = 3.
    QVERIFY2((brightest - QPoint(26, 9)).manhattanLength() <= 3, qPrintable(QString("%1,%2").arg(brightest.x()).arg(brightest.y())));
    QVERIFY2(darkest.x() <= 6, qPrintable(QString("%1,%2").arg(darkest.x()).arg(darkest.y())));
    const QColor top(cell.pixel(brightest));
    // The highlight is compared by channel with a slack of 16, two steps of the 16-bit colour.
    QVERIFY(qAbs(top.red() - light.red()) <= 16 && qAbs(top.green() - light.green()) <= 16
            && qAbs(top.blue() - light.blue()) <= 16);
    // Somewhere between the highlight and the shadow the body colour shows.
    bool hasBody = false;
    for (QRgb c : Colours(cell))
        hasBody |= qAbs(qRed(c) - body.red()) <= 16 && qAbs(qGreen(c) - body.green()) <= 16
                   && qAbs(qBlue(c) - body.blue()) <= 16;
    QVERIFY(hasBody);
}

void TestResources::emptyCell()
{
    const QImage cell = Load(":/images/cell0.png");
    QCOMPARE(cell.size(), QSize(35, 35));
    const QRgb frame = qRgb(0, 96, 0), corner = qRgb(0, 112, 0);
    for (int x = 0; x < 35; ++x)
        for (int y = 0; y < 35; ++y) {
            // The corner is asked for first and the frame second; what remains is field green. The
            // frame is the ring at 1 and 33, so the outermost ring is green except for its four
            // corner pixels.
            const bool isCorner = (x == 0 || x == 34) && (y == 0 || y == 34);
            const bool onFrame = ((x == 1 || x == 33) && y >= 1 && y <= 33) || ((y == 1 || y == 33) && x >= 1 && x <= 33);
            const QRgb expected = isCorner ? corner : onFrame ? frame : FieldGreen;
            QVERIFY2(cell.pixel(x, y) == expected, qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
        }
}

// The number is part of the file name, so the order here is that of the files kind0 to kind2.
void TestResources::kindPictures_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("computer") << 0;
    QTest::newRow("human") << 1;
    QTest::newRow("nobody") << 2;
}

void TestResources::kindPictures()
{
    QFETCH(int, kind);
    const QImage img = Load(QString(":/images/kind%1.png").arg(kind));
    QCOMPARE(img.size(), QSize(60, 50));
    const QSet<QRgb> colours = Colours(img);
    for (QRgb c : colours) {
        QCOMPARE(qAlpha(c), 255);
        QVERIFY2(qRed(c) % 8 == 0 && qGreen(c) % 8 == 0 && qBlue(c) % 8 == 0, "16-bit colour");
    }
    const QRgb gray = qRgb(128, 128, 128);
    // Both lower corners must show the plain background; the upper ones are left open here, and
    // only the nobody picture is held to one of them below.
    QCOMPARE(img.pixel(0, 49), gray);
    QCOMPARE(img.pixel(59, 49), gray);
    QVERIFY(colours.size() > 8);  // a drawing, not a flat fill
    int background = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 60; ++x)
            background += img.pixel(x, y) == gray;
    // Between 300 and 2400 of the 3000 pixels: enough background around the figure, and at least a
    // fifth of the picture drawn on.
    QVERIFY(background > 300 && background < 60 * 50 * 4 / 5);
    // Only the nobody picture has fixed details: dark red at (30,36), background in the upper left
    // corner, and more than 60 pixels in the green of the letters.
    if (kind == 2) {
        QVERIFY(colours.contains(qRgb(160, 0, 0)));
        QCOMPARE(img.pixel(30, 36), qRgb(160, 0, 0));
        QCOMPARE(img.pixel(0, 0), gray);
        int letters = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 60; ++x)
                letters += img.pixel(x, y) == qRgb(0, 176, 0);
        QVERIFY(letters > 60);
    }
}

// The mark is a colour that must occur in the normal glyph and must be missing from the disabled
// one.
void TestResources::glyphs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("mark");
    QTest::newRow("new game") << "glyph_newgame" << QColor(255, 0, 0);
    QTest::newRow("continue") << "glyph_continue" << QColor(128, 0, 0);
}

void TestResources::glyphs()
{
    QFETCH(QString, name);
    QFETCH(QColor, mark);
    const QImage img = Load(QString(":/images/%1.png").arg(name));
    QCOMPARE(img.size(), QSize(32, 16));
    const QRgb olive = qRgb(128, 128, 0);
    QCOMPARE(img.pixel(0, 15), olive);   // the colour that is not drawn
    // The right half starts at x = 16 and has its own bottom left pixel in the key colour.
    QCOMPARE(img.pixel(16, 15), olive);
    QVERIFY(Colours(img).size() <= 16);
    const QSet<QRgb> normal = Colours(img, QRect(0, 0, 16, 16));
    const QSet<QRgb> disabled = Colours(img, QRect(16, 0, 16, 16));
    QVERIFY(normal.contains(mark.rgb()));
    QVERIFY(!disabled.contains(mark.rgb()));
    // The disabled glyph must hold both the gray and the white, not gray alone.
    QVERIFY(disabled.contains(qRgb(128, 128, 128)) && disabled.contains(qRgb(255, 255, 255)));
    if (name == "glyph_continue") {
        QVERIFY(normal.contains(qRgb(0, 255, 255)) && normal.contains(qRgb(255, 255, 0)));
        // The door is 11 pixels wide.
        int left = 16, right = -1;
        // left and right start outside the glyph, at 16 and -1, so the first pixel that is not
        // olive sets both.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (img.pixel(x, y) != olive) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
        QCOMPARE(right - left + 1, 11);
    }
}

// The size is that of the sign beside the hand. The first cursor has none, and its default QSize
// counts as empty in the test.
void TestResources::cursors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("sign");
    QTest::newRow("CURSIMPL") << "CURSIMPL" << QSize();
    QTest::newRow("CURPLUS") << "CURPLUS" << QSize(10, 10);
    QTest::newRow("CURMINUS") << "CURMINUS" << QSize(10, 4);
    QTest::newRow("CURQEST") << "CURQEST" << QSize(8, 10);
    QTest::newRow("CURNO") << "CURNO" << QSize(14, 12);
}

void TestResources::cursors()
{
    QFETCH(QString, name);
    QFETCH(QSize, sign);
    const QImage img = Load(QString(":/cursors/%1.png").arg(name));
    QCOMPARE(img.size(), QSize(32, 32));
    // Two colours and transparency.
    for (QRgb c : Colours(img))
        QVERIFY(c == qRgba(0, 0, 0, 255) || c == qRgba(255, 255, 255, 255) || qAlpha(c) == 0);
    // The fingertip at the hot spot (6, 0): pixels 6..8 of the top row.
    for (int x = 0; x < 18; ++x)
        QCOMPARE(qAlpha(img.pixel(x, 0)) != 0, x >= 6 && x <= 8);
    // The tip is outlined: black at its left end in the top row, white inside the finger three
    // rows down.
    QCOMPARE(img.pixel(6, 0), qRgba(0, 0, 0, 255));
    QCOMPARE(img.pixel(7, 3), qRgba(255, 255, 255, 255));
    // The hand fills about 22 x 31 pixels at the left.
    QRect hand;
    // The scan stops before column 21, where the search for the sign begins, so a sign drawn from
    // there on does not widen the hand.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 21; ++x)
            if (qAlpha(img.pixel(x, y)))
                hand |= QRect(x, y, 1, 1);
    // 31 rows counted from the fingertip in row 0, so the hand ends in row 30 and the last row
    // stays clear.
    QVERIFY2(hand.width() >= 20 && hand.width() <= 22 && hand.height() == 31,
             qPrintable(QString("%1x%2").arg(hand.width()).arg(hand.height())));
    QCOMPARE(qAlpha(img.pixel(31, 31)), 0);
    QCOMPARE(qAlpha(img.pixel(0, 31)), 0);
    // The sign: its box to the upper right.
    QRect drawn;
    // Columns 21..31 and rows 0..13, the upper right corner beside the hand.
    for (int y = 0; y < 14; ++y)
        for (int x = 21; x < 32; ++x)
            if (qAlpha(img.pixel(x, y)))
                drawn |= QRect(x, y, 1, 1);
    // A cursor without a sign must leave that corner fully transparent.
    if (sign.isEmpty()) {
        QVERIFY(drawn.isNull());
    } else {
        QVERIFY(!drawn.isNull());
        QVERIFY(drawn.right() <= 31 && drawn.top() >= 0);
        // The height must match exactly, the width only as an upper limit: the scan sees 11
        // columns, so of a sign 14 wide it can find no more than 11.
        QVERIFY2(drawn.height() == sign.height() && drawn.width() <= sign.width(),
                 qPrintable(QString("%1x%2").arg(drawn.width()).arg(drawn.height())));
    }
}

void TestResources::icons_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    // The window icon comes from the resources compiled into the program, the desktop icons from
    // files on the disk. One arg() fills both places of %1x%1, giving 48x48 for n = 48.
    QTest::newRow("window") << ":/images/icon.png" << 32;
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::addRow("desktop %d", n)
            << QString(OVILANE_RESOURCES "/icons/hicolor/%1x%1/apps/org.ovilane.Ovilane.png").arg(n) << n;
}

void TestResources::icons()
{
    QFETCH(QString, path);
    QFETCH(int, size);
    const QImage img = Load(path);
    QCOMPARE(img.size(), QSize(size, size));
    // Transparent around the disc; the disc blue; the flame red and yellow.
    for (QPoint p : {QPoint(0, 0), QPoint(size - 1, size - 1), QPoint(0, size - 1)})
        QCOMPARE(qAlpha(img.pixel(p)), 0);
    // The place is given in 32nds of the width so that it falls on the same part of the disc at
    // any size: (5,16) at 32 pixels, (2,8) at 16, (40,128) at 256.
    const QRgb disc = img.pixel(size * 5 / 32, size / 2);
    QVERIFY(qBlue(disc) >= 100 && qRed(disc) < 60 && qGreen(disc) < 60);
    const QSet<QRgb> colours = Colours(img);
    // Pure red and pure yellow must occur unblended, at the small sizes and the large.
    QVERIFY(colours.contains(qRgb(255, 0, 0)) && colours.contains(qRgb(255, 255, 0)));
    // Up to 32 pixels, hard pixels of the classic colours.
    if (size <= 32)
        QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
}

void TestResources::boardAtScale()
{
    QFETCH(double, scale);
    const QImage board = Load(AtScale(":/images/board.png", scale));
    // 500, 750 and 1000 pixels at the three scales.
    QCOMPARE(board.size(), QSize(Device(500, scale), Device(500, scale)));
    std::array<std::array<int, 2>, 11> vertical, horizontal;
    for (size_t k = 0; k < 11; ++k) {
        // The rods' positions are scaled once here and the openings and crossings below derived
        // from them, so all three use the same rounding. Rod 1, at 65..73, becomes 98..110 at 1.5.
        vertical[k] = DeviceSpan(VerticalRods[k][0], VerticalRods[k][1], scale);
        horizontal[k] = DeviceSpan(HorizontalRods[k][0], HorizontalRods[k][1], scale);
    }
    // Every opening is the field's green, edge to edge.
    for (size_t row = 1; row <= 10; ++row)
        for (size_t col = 1; col <= 10; ++col) {
            // At 1.5 the first column runs from 44 to 97, between a rod that ends at 43 and one
            // that starts at 98.
            const QRect opening(QPoint(vertical[col - 1][1] + 1, horizontal[row - 1][1] + 1),
                                QPoint(vertical[col][0] - 1, horizontal[row][0] - 1));
            QVERIFY2(Colours(board, opening) == QSet<QRgb>{FieldGreen},
                     qPrintable(QString("opening %1,%2").arg(col).arg(row)));
        }
    // Each rod where the geometry puts it, shaded as a cylinder across its width.
    const int acrossV = Device(222, scale), acrossH = Device(225, scale);
    for (size_t k = 0; k <= 10; ++k)
        for (bool isVertical : {true, false}) {
            const auto [first, last] = isVertical ? vertical[k] : horizontal[k];
            // The walk is the same as at 1x, with the crossing line scaled too: 222 becomes 333 at
            // 1.5, and 225 becomes 338.
            auto at = [&](int pos) { return isVertical ? board.pixel(pos, acrossV) : board.pixel(acrossH, pos); };
            const QString where = QString("%1 rod %2").arg(isVertical ? "vertical" : "horizontal").arg(k);
            QVERIFY2(at(first - 1) == FieldGreen && at(last + 1) == FieldGreen, qPrintable(where));
            for (int p = first; p <= last; ++p)
                QVERIFY2(IsRod(at(p)), qPrintable(where));
            const QRgb edge = at(first), middle = at((first + last) / 2);
            // Colours do not scale, so the limits are those of the 1x case.
            QVERIFY2(qGray(middle) > qGray(edge) + 40, qPrintable(where));
            QVERIFY2(qAbs(qRed(middle) - 207) <= 16 && qAbs(qGreen(middle) - 157) <= 16
                         && qAbs(qBlue(middle) - 64) <= 16, qPrintable(where));
            // Lit evenly about its middle: the two edges alike.
            QVERIFY2(qAbs(qGray(at(first)) - qGray(at(last))) <= 12, qPrintable(where));
        }
    for (size_t i = 1; i <= 9; ++i)
        for (size_t j = 1; j <= 9; ++j)
            for (QRgb c : Colours(board, QRect(QPoint(vertical[i][0], horizontal[j][0]),
                                               QPoint(vertical[i][1], horizontal[j][1]))))
                QVERIFY(IsRod(c));
    // The brass balls on the corners, lit from the upper right.
    const std::array<QRect, 4> balls = {QRect(QPoint(16, 11), QPoint(31, 27)), QRect(QPoint(465, 11), QPoint(481, 27)),
                                        QRect(QPoint(16, 461), QPoint(31, 476)), QRect(QPoint(465, 461), QPoint(481, 476))};
    for (const QRect& logical : balls) {
        // The box of the first ball is 16..31 across; at 1.5 it becomes 24..47.
        const QRect ball = DeviceRect(logical.topLeft(), logical.bottomRight(), scale);
        const QPoint c = ball.center();
        QVERIFY(board.pixel(ball.left(), c.y()) != FieldGreen && board.pixel(ball.right(), c.y()) != FieldGreen);
        QVERIFY(board.pixel(c.x(), ball.top()) != FieldGreen && board.pixel(c.x(), ball.bottom()) != FieldGreen);
        // Compared with the middle of the scaled board, not with 250, to tell which sides of the
        // ball face outwards.
        const bool left = c.x() < board.width() / 2, top = c.y() < board.height() / 2;
        QCOMPARE(board.pixel(left ? ball.left() : ball.right(), top ? ball.top() : ball.bottom()), FieldGreen);
        QCOMPARE(board.pixel(left ? ball.left() - 1 : ball.right() + 1, c.y()), FieldGreen);
        // The two probes move out with the scale to stay on the same parts of the ball: 4, 5 and 7
        // pixels from the centre.
        const int d = qRound(3.5 * scale);
        const QRgb lit = board.pixel(c.x() + d, c.y() - d), shade = board.pixel(c.x() - d, c.y() + d);
        QVERIFY(qGray(lit) > qGray(shade) + 50);
        QVERIFY(qRed(lit) > qBlue(lit) + 60);
    }
}

void TestResources::cellsAtScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("index");
    QTest::addColumn<QColor>("light");
    // The first entry is a filler so that a ball's number can serve as the index. The empty cell
    // gets it and returns before it is read.
    const QColor lights[] = {{}, {96, 96, 248}, {248, 96, 96}, {248, 96, 248}, {96, 248, 104}, {248, 240, 88}};
    for (double scale : {1.0, 1.5, 2.0})
        for (int i = 0; i <= 5; ++i)
            QTest::addRow("%gx cell %d", scale, i) << scale << i << lights[i];
}

void TestResources::cellsAtScale()
{
    QFETCH(double, scale);
    QFETCH(int, index);
    QFETCH(QColor, light);
    const QImage cell = Load(AtScale(QString(":/images/cell%1.png").arg(index), scale));
    // 35, 53 and 70 pixels; at 1.5 the exact 52.5 is rounded up.
    const int size = Device(35, scale);
    QCOMPARE(cell.size(), QSize(size, size));
    for (QRgb c : Colours(cell))
        QVERIFY2(qAlpha(c) == 255 && qRed(c) % 8 == 0 && qGreen(c) % 8 == 0 && qBlue(c) % 8 == 0, "16-bit colour");
    if (index == 0) {
        // The frame one logical pixel inside the edge, the corners lighter.
        const QRgb frame = qRgb(0, 96, 0), corner = qRgb(0, 112, 0);
        // The frame is what lies in outer but not in inner. At 1.5 these are 2..50 and 3..49, a
        // ring one device pixel wide; at 2 they are 2..67 and 4..65, a ring of two.
        const QRect outer = DeviceRect({1, 1}, {33, 33}, scale), inner = DeviceRect({2, 2}, {32, 32}, scale);
        // First pixel after the left corner and first pixel of the right one. At 1.5 they are 2
        // and 51, so a corner is 2 x 2 pixels: 0..1 and 51..52.
        const int c0 = Device(1, scale), c1 = Device(34, scale);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const bool isCorner = (x < c0 || x >= c1) && (y < c0 || y >= c1);
                const bool onFrame = outer.contains(x, y) && !inner.contains(x, y);
                QVERIFY2(cell.pixel(x, y) == (isCorner ? corner : onFrame ? frame : FieldGreen),
                         qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
            }
        // The empty cell has no ball, so the rest does not apply to it.
        return;
    }
    // A ball across logical pixels 1..32 on the plain green, centred on the
    // cell's logical pixel 17 and round: the field's green only outside it.
    for (QPoint p : {QPoint(0, 0), QPoint(34, 0), QPoint(0, 34), QPoint(34, 34), QPoint(17, 0), QPoint(0, 17),
                     QPoint(34, 17), QPoint(17, 34)})
        QCOMPARE(cell.pixel(DevicePoint(p, scale)), FieldGreen);
    for (QPoint p : {QPoint(1, 17), QPoint(32, 17), QPoint(17, 1), QPoint(17, 32)})
        QVERIFY(cell.pixel(DevicePoint(p, scale)) != FieldGreen);
    double sumX = 0, sumY = 0;
    int covered = 0;
    QPoint brightest, darkest;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance from the ball's centre in logical pixels, whatever the scale. Pixels 1..32
            // reach from edge 1 to edge 33, so the centre lies at 17 and the radius is 16.
            const double r = std::hypot((x + 0.5) / scale - 17, (y + 0.5) / scale - 17);
            const QRgb c = cell.pixel(x, y);
            // Below 15.5 the ball must cover the pixel, from 16.8 on it must not. The band between
            // is left open, since there the stepped edge may go either way.
            if (r < 15.5)
                QVERIFY2(c != FieldGreen, qPrintable(QString("green inside the ball at %1,%2").arg(x).arg(y)));
            if (c == FieldGreen)
                continue;
            QVERIFY2(r < 16.8, qPrintable(QString("outside the ball at %1,%2").arg(x).arg(y)));
            // Adds up the middles of the covered pixels. Their mean is the ball's centre, which
            // may be off by less than 0.3 of a logical pixel.
            sumX += x + 0.5;
            sumY += y + 0.5;
            ++covered;
            if (qGray(c) > qGray(cell.pixel(brightest)))
                brightest = QPoint(x, y);
            // Green was skipped above, so this compares pixels of the ball only, and the first of
            // them replaces the null point.
            if (darkest.isNull() || qGray(c) < qGray(cell.pixel(darkest)))
                darkest = QPoint(x, y);
        }
    QVERIFY(qAbs(sumX / covered / scale - 17) < 0.3 && qAbs(sumY / covered / scale - 17) < 0.3);
    const QPointF lit(brightest.x() / scale, brightest.y() / scale);
    QVERIFY2(qAbs(lit.x() - 26) + qAbs(lit.y() - 9) <= 3.5, qPrintable(QString("%1,%2").arg(lit.x()).arg(lit.y())));
    // The limit is a little wider than the 6 of the 1x test, as a device position divided by the
    // scale can fall between logical pixels.
    QVERIFY(darkest.x() / scale <= 6.5);
    const QColor top(cell.pixel(brightest));
    QVERIFY(qAbs(top.red() - light.red()) <= 16 && qAbs(top.green() - light.green()) <= 16
            && qAbs(top.blue() - light.blue()) <= 16);
}

void TestResources::picturesAtScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("name");
    // The size is the logical one of the 1x file; the test scales it.
    QTest::addColumn<QSize>("size");
    for (double scale : {1.0, 1.5, 2.0}) {
        for (int kind = 0; kind < 3; ++kind)
            QTest::addRow("%gx kind %d", scale, kind) << scale << QString("kind%1").arg(kind) << QSize(60, 50);
        QTest::addRow("%gx new game", scale) << scale << "glyph_newgame" << QSize(32, 16);
        QTest::addRow("%gx continue", scale) << scale << "glyph_continue" << QSize(32, 16);
    }
}

void TestResources::picturesAtScale()
{
    QFETCH(double, scale);
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage img = Load(AtScale(QString(":/images/%1.png").arg(name), scale));
    QCOMPARE(img.size(), QSize(Device(size.width(), scale), Device(size.height(), scale)));
    const QSet<QRgb> colours = Colours(img);
    const QPoint bottomLeft(0, img.height() - 1);
    if (name.startsWith("kind")) {
        // 16-bit colour on the gray background, a drawing rather than a fill.
        const QRgb gray = qRgb(128, 128, 128);
        for (QRgb c : colours)
            QVERIFY2(qAlpha(c) == 255 && qRed(c) % 8 == 0 && qGreen(c) % 8 == 0 && qBlue(c) % 8 == 0, "16-bit colour");
        QCOMPARE(img.pixel(bottomLeft), gray);
        QVERIFY(colours.size() > 8);
        int background = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                background += img.pixel(x, y) == gray;
        // A share in place of the fixed counts of the 1x test, so that the same limits hold at any
        // scale.
        const double share = double(background) / (img.width() * img.height());
        QVERIFY(share > 0.1 && share < 0.8);
        if (name == "kind2") {
            // Logical (30,36) is device pixel (45,54) at 1.5.
            QCOMPARE(img.pixel(DevicePoint({30, 36}, scale)), qRgb(160, 0, 0));
            int letters = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    letters += img.pixel(x, y) == qRgb(0, 176, 0);
            // The area of the letters grows with the square of the scale: the limit is 60 at 1x,
            // 135 at 1.5x and 240 at 2x.
            QVERIFY(letters > 60 * scale * scale);
        }
        return;
    }
    // The glyphs: the key colour at the bottom left of each half, few
    // colours, the normal mark only in the normal half.
    const QRgb olive = qRgb(128, 128, 0);
    // The width of one glyph: 16, 24 or 32 pixels. The disabled glyph starts at this column.
    const int half = Device(16, scale);
    QCOMPARE(img.pixel(bottomLeft), olive);
    QCOMPARE(img.pixel(half, img.height() - 1), olive);
    // Few colours in total at the larger scales as well, which rules out soft blended edges.
    QVERIFY(colours.size() <= 16);
    const QSet<QRgb> normal = Colours(img, QRect(0, 0, half, half)), disabled = Colours(img, QRect(half, 0, half, half));
    const QRgb mark = name == "glyph_newgame" ? qRgb(255, 0, 0) : qRgb(128, 0, 0);
    QVERIFY(normal.contains(mark) && !disabled.contains(mark));
    QVERIFY(disabled.contains(qRgb(128, 128, 128)) && disabled.contains(qRgb(255, 255, 255)));
    if (name == "glyph_continue") {
        // Starting values outside the glyph, so that the first drawn pixel sets both ends.
        int left = half, right = -1;
        for (int y = 0; y < half; ++y)
            for (int x = 0; x < half; ++x)
                if (img.pixel(x, y) != olive) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
        const auto door = DeviceSpan(2, 12, scale);  // 11 logical pixels wide
        // Both edges are held here, not just the width as at 1x. Logical 2..12 becomes 3..19 at
        // 1.5 and 4..25 at 2.
        QCOMPARE(left, door[0]);
        QCOMPARE(right, door[1]);
    }
}

// The sign sizes are logical and the same as in the 1x table; three scales with five cursors give
// 15 rows.
void TestResources::cursorsAtScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("sign");
    const std::pair<const char*, QSize> cursors[] = {
        {"CURSIMPL", QSize()}, {"CURPLUS", QSize(10, 10)}, {"CURMINUS", QSize(10, 4)},
        {"CURQEST", QSize(8, 10)}, {"CURNO", QSize(14, 12)}};
    for (double scale : {1.0, 1.5, 2.0})
        for (const auto& [name, sign] : cursors)
            QTest::addRow("%gx %s", scale, name) << scale << name << sign;
}

void TestResources::cursorsAtScale()
{
    QFETCH(double, scale);
    QFETCH(QString, name);
    QFETCH(QSize, sign);
    const QImage img = Load(AtScale(QString(":/cursors/%1.png").arg(name), scale));
    const int size = Device(32, scale);
    QCOMPARE(img.size(), QSize(size, size));
    for (QRgb c : Colours(img))
        QVERIFY(c == qRgba(0, 0, 0, 255) || c == qRgba(255, 255, 255, 255) || qAlpha(c) == 0);
    // The fingertip at the logical hot spot (6, 0), over logical pixels 6..8
    // of the top row, black outside and white inside.
    const auto tip = DeviceSpan(6, 8, scale);
    // The top row must be opaque over the tip and transparent on either side of it up to logical
    // column 18. At 1.5 the tip covers 9..13.
    for (int x = 0; x < Device(18, scale); ++x)
        QCOMPARE(qAlpha(img.pixel(x, 0)) != 0, x >= tip[0] && x <= tip[1]);
    // The hot spot itself must fall on the outline's first pixel, so it is taken from the scaled
    // span and not from the middle of logical pixel 6.
    QCOMPARE(img.pixel(tip[0], 0), qRgba(0, 0, 0, 255));
    QCOMPARE(img.pixel(DevicePoint({7, 3}, scale)), qRgba(255, 255, 255, 255));
    // The hand fills about 22 x 31 logical pixels at the left.
    QRect hand;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < Device(21, scale); ++x)
            if (qAlpha(img.pixel(x, y)))
                hand |= QRect(x, y, 1, 1);
    QVERIFY(hand.width() >= Device(20, scale) && hand.width() <= Device(22, scale));
    // Exactly 31 logical rows after rounding: 47 pixels at 1.5, where 46.5 is rounded up.
    QCOMPARE(hand.height(), Device(31, scale));
    // The sign to the upper right, of its logical size.
    QRect drawn;
    // The same corner as at 1x with its bounds scaled: at 2 it starts at column 42 and takes in
    // rows 0..27.
    for (int y = 0; y < Device(14, scale); ++y)
        for (int x = Device(21, scale); x < size; ++x)
            if (qAlpha(img.pixel(x, y)))
                drawn |= QRect(x, y, 1, 1);
    if (sign.isEmpty()) {
        QVERIFY(drawn.isNull());
    } else {
        QVERIFY(!drawn.isNull() && drawn.right() < size);
        // One device pixel of slack in height, since the sign's own edges may be rounded
        // differently from its size. The width stays an upper limit, as the scan can cut the sign
        // off on its left.
        QVERIFY2(qAbs(drawn.height() - sign.height() * scale) <= 1 && drawn.width() <= Device(sign.width(), scale),
                 qPrintable(QString("%1x%2").arg(drawn.width()).arg(drawn.height())));
    }
}

void TestResources::drawnForTheScaleNotEnlarged_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRect>("area");  // logical pixels of the drawn shape
    // The area 4..30 keeps clear of the ball's outermost pixels, so it is mostly shading that is
    // measured.
    QTest::newRow("ball") << ":/images/cell2.png" << QRect(4, 4, 27, 27);
    // From the outer edge of the first corner ball to that of the last, x 16..481 and y 11..476,
    // which leaves out the plain margin.
    QTest::newRow("board") << ":/images/board.png" << QRect(16, 11, 466, 466);
    QTest::newRow("computer") << ":/images/kind0.png" << QRect(0, 0, 60, 50);
    QTest::newRow("torso") << ":/images/kind1.png" << QRect(0, 0, 60, 50);
}

void TestResources::drawnForTheScaleNotEnlarged()
{
    // Enlarged from 1x, every 2 x 2 block of the 2x picture would be of one
    // colour; drawn for the size, the shading changes within most blocks.
    QFETCH(QString, path);
    QFETCH(QRect, area);
    const QImage img = Load(AtScale(path, 2));
    // The bottom left pixel is plain background in these pictures: green for the ball and the
    // board, gray for the other two.
    const QRgb background = img.pixel(0, img.height() - 1);
    // The area is doubled to match the 2x picture. Blocks of background or field green are not
    // counted, because flat colour is uniform at any size and would push the share up.
    const double share = UniformBlocks(img, QRect(area.topLeft() * 2, area.size() * 2),
                                       [&](QRgb c) { return c != background && c != FieldGreen; });
    // A doubled picture would score 1 here. The room below that allows for flat patches within the
    // drawing.
    QVERIFY2(share < 0.7, qPrintable(QString::number(share)));
}

void TestResources::nobodyIsTypeAboveOneX_data()
{
    QTest::addColumn<double>("scale");
    // Whether the letters are expected to show more than one shade, the sign of smooth edges.
    QTest::addColumn<bool>("type");
    QTest::newRow("1x, pixel letters") << 1.0 << false;
    QTest::newRow("1.5x") << 1.5 << true;
    QTest::newRow("2x") << 2.0 << true;
}

void TestResources::nobodyIsTypeAboveOneX()
{
    // "НЕТ игрока" in the letters' box: the pixel letters of 1x have hard
    // edges (the field's green and the shadow only, on whole pixels),
    // type drawn at the device size has smooth ones, and at 2x it is not
    // the pixel letters doubled, whose every 2 x 2 block is of one colour.
    QFETCH(double, scale);
    QFETCH(bool, type);
    const QImage img = Load(AtScale(":/images/kind2.png", scale));
    // The box around the letters, 14..45 by 4..25 in logical pixels; at 2 it is 28..91 by 8..51.
    const QRect box = DeviceRect({14, 4}, {45, 25}, scale);
    // More green than red picks out the letters and their blended edges; the gray background, the
    // dark red and black all fail it.
    const auto letter = [](QRgb c) { return qGreen(c) > qRed(c); };
    QSet<QRgb> shades;
    for (QRgb c : Colours(img, box))
        if (letter(c))
            shades.insert(c);
    // A single shade of green means hard pixel letters, more than one means smoothed type.
    QCOMPARE(shades.size() > 1, type);
    if (scale == 2) {
        // Takes in every block of the box, background too. It is used only in the message of a
        // failure, for comparison.
        const double share = UniformBlocks(img, box, [&](QRgb) { return true; });
        int letterBlocks = 0, uniform = 0;
        for (int y = box.top() & ~1; y + 1 <= box.bottom(); y += 2)
            for (int x = box.left() & ~1; x + 1 <= box.right(); x += 2) {
                const QRgb c = img.pixel(x, y);
                // A block counts when any of its four pixels belongs to a letter, unlike in
                // UniformBlocks, which asks the first pixel alone. That brings in the blocks on
                // the letters' edges, and those are the ones that differ between type and doubled
                // pixels.
                if (!(letter(c) || letter(img.pixel(x + 1, y)) || letter(img.pixel(x, y + 1)) || letter(img.pixel(x + 1, y + 1))))
                    continue;
                ++letterBlocks;
                uniform += img.pixel(x + 1, y) == c && img.pixel(x, y + 1) == c && img.pixel(x + 1, y + 1) == c;
            }
        // Makes sure there are letters to judge, and that the division below is not by zero.
        QVERIFY(letterBlocks > 50);
        const double letters = double(uniform) / letterBlocks;
        QVERIFY2(letters < 0.6, qPrintable(QString("%1 of the letters' blocks, %2 of all, are of one colour")
                                               .arg(letters).arg(share)));
    }
}

void TestResources::shippedSetsAreTheDescription_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("scale");
    // Pairs each scale with each name that Pictures lists, so a picture added there is tested
    // without a change here.
    for (double scale : Pictures::Scales)
        for (const QString& name : Pictures::Names())
            QTest::addRow("%s at %gx", qPrintable(name), scale) << name << scale;
}

void TestResources::shippedSetsAreTheDescription()
{
    // The program draws every other ratio from the same description at run
    // time: what it ships must be that description to the byte.
    QFETCH(QString, name);
    QFETCH(double, scale);
    // The name brings its directory and extension with it; the scale mark is put in between, as
    // for the other pictures.
    QImage shipped = Load(AtScale(":/" + name, scale));
    QVERIFY(!shipped.isNull());
    shipped.setDevicePixelRatio(1);  // which the name "@2x" gives it
    // The drawn picture is converted to the format that Load returns, so that the comparison is
    // about pixels and not about how they are stored. No rounding is allowed for here.
    QCOMPARE(shipped, Pictures::Draw(name, scale).convertToFormat(QImage::Format_ARGB32));
}

void TestResources::regeneratingGivesTheCommittedFiles()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QProcess gen;
    gen.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    gen.start(QStringLiteral(OVILANE_GENERATOR), {out.filePath("resources")});
    QVERIFY(gen.waitForFinished(120000));
    QCOMPARE(gen.exitCode(), 0);
    gen.start(QStringLiteral(OVILANE_GENERATOR), {"--broken-clips", out.filePath("broken")});
    QVERIFY(gen.waitForFinished(120000));
    QCOMPARE(gen.exitCode(), 0);
    gen.start(QStringLiteral(OVILANE_GENERATOR), {"--other-encodings", out.filePath("encodings")});
    QVERIFY(gen.waitForFinished(120000));
    QCOMPARE(gen.exitCode(), 0);

    int compared = 0;
    auto compareTree = [&](const QString& made, const QString& committed, const QStringList& skip) {
        QSet<QString> madeFiles, committedFiles;
        for (QDirIterator it(made, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            madeFiles.insert(QDir(made).relativeFilePath(it.next()));
        for (QDirIterator it(committed, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString rel = QDir(committed).relativeFilePath(it.next());
            if (!skip.contains(rel))
                committedFiles.insert(rel);
        }
        QCOMPARE(madeFiles, committedFiles);
        for (const QString& rel : madeFiles) {
            const QString a = QDir(made).filePath(rel), b = QDir(committed).filePath(rel);
            if (rel.endsWith(".png")) {
                QVERIFY2(SamePicture(Load(a), Load(b)), qPrintable(rel));
            } else {
                QFile fa(a), fb(b);
                QVERIFY(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
                QVERIFY2(fa.readAll() == fb.readAll(), qPrintable(rel));
            }
            ++compared;
        }
    };
    compareTree(out.filePath("resources"), QStringLiteral(OVILANE_RESOURCES),
                {"CMakeLists.txt", "org.ovilane.Ovilane.desktop", "org.ovilane.Ovilane.metainfo.xml", "ovilane.6.in",
                 "ovilane.ru.6.in",
                 "debian/changelog", "debian/copyright"});
    compareTree(out.filePath("broken"), QStringLiteral(OVILANE_TEST_CLIPS "/broken"), {});
    compareTree(out.filePath("encodings"), QStringLiteral(OVILANE_TEST_CLIPS "/encodings"), {});
    QVERIFY(compared >= 35);
}

QTEST_MAIN(TestResources)
#include "test_resources.moc"
