// The pictures inside the program: sizes, the pixels that the board's
// geometry and the other windows rely on, and that the committed files are
// exactly what the generator draws.

#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <cstdlib>

namespace {

const QRgb FieldGreen = qRgb(0, 104, 0);

// First and last pixel of each rod, and of the opening after it.
constexpr std::array<std::array<int, 2>, 11> VerticalRods = {{
    {20, 28}, {65, 73}, {110, 118}, {155, 163}, {199, 207}, {244, 252},
    {289, 297}, {334, 342}, {379, 387}, {423, 431}, {468, 476}}};
constexpr std::array<std::array<int, 2>, 11> HorizontalRods = {{
    {16, 24}, {61, 68}, {105, 113}, {150, 158}, {195, 203}, {240, 248},
    {285, 292}, {329, 337}, {374, 382}, {419, 427}, {464, 472}}};

bool IsRod(QRgb c)
{
    // Golden brown: red over green over blue, far from the field.
    return qRed(c) >= 100 && qRed(c) > qGreen(c) && qGreen(c) > qBlue(c) && qBlue(c) < 100;
}

QImage Load(const QString& path)
{
    QImage img(path);
    return img.isNull() ? img : img.convertToFormat(QImage::Format_ARGB32);
}

// The same picture, but that Qt's raster engine may round an antialiased
// edge one step the other way on a processor with other vector units.
bool SameWithinRounding(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > 1 || std::abs(qGreen(p) - qGreen(q)) > 1
                || std::abs(qBlue(p) - qBlue(q)) > 1 || std::abs(qAlpha(p) - qAlpha(q)) > 1)
                return false;
        }
    return true;
}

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

} // namespace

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
    void regeneratingGivesTheCommittedFiles();
};

void TestResources::openingsAreFieldGreen()
{
    const QImage board = Load(":/images/board.png");
    QCOMPARE(board.size(), QSize(500, 500));
    int pixels = 0;
    for (int row = 1; row <= 10; ++row)
        for (int col = 1; col <= 10; ++col) {
            const QRect opening(QPoint(VerticalRods[col - 1][1] + 1, HorizontalRods[row - 1][1] + 1),
                                QPoint(VerticalRods[col][0] - 1, HorizontalRods[row][0] - 1));
            QVERIFY(opening.width() == 35 || opening.width() == 36);
            QVERIFY(opening.height() == 35 || opening.height() == 36);
            const QSet<QRgb> colours = Colours(board, opening);
            QVERIFY2(colours == QSet<QRgb>{FieldGreen}, qPrintable(QString("opening %1,%2").arg(col).arg(row)));
            pixels += opening.width() * opening.height();
        }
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
            auto at = [&](int pos) { return vertical ? board.pixel(pos, 222) : board.pixel(225, pos); };
            const QString where = QString("%1 rod %2").arg(vertical ? "vertical" : "horizontal").arg(k);
            QVERIFY2(at(first - 1) == FieldGreen && at(last + 1) == FieldGreen, qPrintable(where));
            for (int p = first; p <= last; ++p)
                QVERIFY2(IsRod(at(p)), qPrintable(where));
            const QRgb edge = at(first), middle = at((first + last) / 2);
            QVERIFY2(qGray(middle) > qGray(edge) + 40, qPrintable(where));
            QVERIFY2(qAbs(qRed(middle) - 207) <= 16 && qAbs(qGreen(middle) - 157) <= 16
                         && qAbs(qBlue(middle) - 64) <= 16, qPrintable(where));
            QVERIFY2(qAbs(qRed(edge) - 127) <= 24 && qAbs(qGreen(edge) - 91) <= 24, qPrintable(where));
        }
    }
    // Each rod runs from the first rod of the other direction to the last.
    QVERIFY(IsRod(board.pixel(244, 17)) && IsRod(board.pixel(244, 471)));
    QVERIFY(IsRod(board.pixel(21, 240)) && IsRod(board.pixel(475, 240)));
    QCOMPARE(board.pixel(248, 14), FieldGreen);
    QCOMPARE(board.pixel(248, 474), FieldGreen);
}

void TestResources::rodsJoinAtCrossings()
{
    const QImage board = Load(":/images/board.png");
    for (int i = 1; i <= 9; ++i)
        for (int j = 1; j <= 9; ++j) {
            const QRect cross(QPoint(VerticalRods[i][0], HorizontalRods[j][0]),
                              QPoint(VerticalRods[i][1], HorizontalRods[j][1]));
            for (QRgb c : Colours(board, cross))
                QVERIFY(IsRod(c));
        }
}

void TestResources::cornerBalls()
{
    const QImage board = Load(":/images/board.png");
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
        QCOMPARE(board.pixel(left ? ball.left() : ball.right(), top ? ball.top() : ball.bottom()), FieldGreen);
        QCOMPARE(board.pixel(left ? ball.left() - 1 : ball.right() + 1, c.y()), FieldGreen);
        QCOMPARE(board.pixel(c.x(), top ? ball.top() - 1 : ball.bottom() + 1), FieldGreen);
        // Lit from the upper right, darker to the lower left.
        const QRgb lit = board.pixel(c.x() + 3, c.y() - 3), shade = board.pixel(c.x() - 4, c.y() + 4);
        QVERIFY(qGray(lit) > qGray(shade) + 50);
        QVERIFY(qRed(lit) > qBlue(lit) + 60);  // brass, not gray
    }
}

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
    QVERIFY(!cell.hasAlphaChannel() || Colours(cell).size() == Colours(cell.convertToFormat(QImage::Format_RGB32)).size());
    for (QRgb c : Colours(cell)) {
        QCOMPARE(qAlpha(c), 255);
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
    for (int y = 1; y <= 32; ++y)
        for (int x = 1; x <= 32; ++x) {
            if (qGray(cell.pixel(x, y)) > qGray(cell.pixel(brightest)))
                brightest = QPoint(x, y);
            if (cell.pixel(x, y) != FieldGreen && (darkest.isNull() || qGray(cell.pixel(x, y)) < qGray(cell.pixel(darkest))))
                darkest = QPoint(x, y);
        }
    QVERIFY2((brightest - QPoint(26, 9)).manhattanLength() <= 3, qPrintable(QString("%1,%2").arg(brightest.x()).arg(brightest.y())));
    QVERIFY2(darkest.x() <= 6, qPrintable(QString("%1,%2").arg(darkest.x()).arg(darkest.y())));
    const QColor top(cell.pixel(brightest));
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
            const bool isCorner = (x == 0 || x == 34) && (y == 0 || y == 34);
            const bool onFrame = ((x == 1 || x == 33) && y >= 1 && y <= 33) || ((y == 1 || y == 33) && x >= 1 && x <= 33);
            const QRgb expected = isCorner ? corner : onFrame ? frame : FieldGreen;
            QVERIFY2(cell.pixel(x, y) == expected, qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
        }
}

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
    QCOMPARE(img.pixel(0, 49), gray);
    QCOMPARE(img.pixel(59, 49), gray);
    QVERIFY(colours.size() > 8);  // a drawing, not a flat fill
    int background = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 60; ++x)
            background += img.pixel(x, y) == gray;
    QVERIFY(background > 300 && background < 60 * 50 * 4 / 5);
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
    QCOMPARE(img.pixel(16, 15), olive);
    QVERIFY(Colours(img).size() <= 16);
    const QSet<QRgb> normal = Colours(img, QRect(0, 0, 16, 16));
    const QSet<QRgb> disabled = Colours(img, QRect(16, 0, 16, 16));
    QVERIFY(normal.contains(mark.rgb()));
    QVERIFY(!disabled.contains(mark.rgb()));
    QVERIFY(disabled.contains(qRgb(128, 128, 128)) && disabled.contains(qRgb(255, 255, 255)));
    if (name == "glyph_continue") {
        QVERIFY(normal.contains(qRgb(0, 255, 255)) && normal.contains(qRgb(255, 255, 0)));
        // The door is 11 pixels wide.
        int left = 16, right = -1;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if (img.pixel(x, y) != olive) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
        QCOMPARE(right - left + 1, 11);
    }
}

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
    QCOMPARE(img.pixel(6, 0), qRgba(0, 0, 0, 255));
    QCOMPARE(img.pixel(7, 3), qRgba(255, 255, 255, 255));
    // The hand fills about 22 x 31 pixels at the left.
    QRect hand;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 21; ++x)
            if (qAlpha(img.pixel(x, y)))
                hand |= QRect(x, y, 1, 1);
    QVERIFY2(hand.width() >= 20 && hand.width() <= 22 && hand.height() == 31,
             qPrintable(QString("%1x%2").arg(hand.width()).arg(hand.height())));
    QCOMPARE(qAlpha(img.pixel(31, 31)), 0);
    QCOMPARE(qAlpha(img.pixel(0, 31)), 0);
    // The sign: its box to the upper right.
    QRect drawn;
    for (int y = 0; y < 14; ++y)
        for (int x = 21; x < 32; ++x)
            if (qAlpha(img.pixel(x, y)))
                drawn |= QRect(x, y, 1, 1);
    if (sign.isEmpty()) {
        QVERIFY(drawn.isNull());
    } else {
        QVERIFY(!drawn.isNull());
        QVERIFY(drawn.right() <= 31 && drawn.top() >= 0);
        QVERIFY2(drawn.height() == sign.height() && drawn.width() <= sign.width(),
                 qPrintable(QString("%1x%2").arg(drawn.width()).arg(drawn.height())));
    }
}

void TestResources::icons_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("size");
    QTest::newRow("window") << ":/images/icon.png" << 32;
    for (int n : {32, 48, 64, 128, 256})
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
    const QRgb disc = img.pixel(size * 5 / 32, size / 2);
    QVERIFY(qBlue(disc) >= 100 && qRed(disc) < 60 && qGreen(disc) < 60);
    const QSet<QRgb> colours = Colours(img);
    QVERIFY(colours.contains(qRgb(255, 0, 0)) && colours.contains(qRgb(255, 255, 0)));
    if (size == 32)
        QVERIFY(colours.size() <= 16);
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
                QVERIFY2(SameWithinRounding(Load(a), Load(b)), qPrintable(rel));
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
                 "debian/changelog", "debian/copyright"});
    compareTree(out.filePath("broken"), QStringLiteral(OVILANE_TEST_CLIPS "/broken"), {});
    compareTree(out.filePath("encodings"), QStringLiteral(OVILANE_TEST_CLIPS "/encodings"), {});
    QVERIFY(compared >= 35);
}

QTEST_MAIN(TestResources)
#include "test_resources.moc"
