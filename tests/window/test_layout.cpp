// The main window in any size: at the design size and above the design's
// places; smaller (a tiled half screen, a small screen at a high scale) the
// whole content at a zoom that fits, with nothing over the board, no
// control cut off, the board whole and square, and presses, clips and the
// accessible cells on the zoomed board. Registered at 1x and at 2x.

#include "WindowHost.h"

#include "BoardClipsShown.h"
#include "ClipControl.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <cmath>

namespace {
// Player 1 (a person) to move; a jump from (1, 1) to (3, 2) captures two pieces.
const BoardRows Corners{
    "1.........",
    ".2........",
    "...3......",
    "..........",
    ".....1....",
    "..........",
    "..........",
    "..........",
    "..........",
    "...4.....1",
};

void ResizeTo(MainWindow& form, QSize size)
{
    form.resize(size);
    const QSize wanted = size.expandedTo(form.minimumSize());
    QTRY_COMPARE_WITH_TIMEOUT(form.size(), wanted, HangLimit);
}

// The window past its first game, fitted to the screen once, the move of
// the position handed over (yellow, who has no piece, out and its message
// gone), and no ring on the board (it pulses, and a grab of the board must
// hold still).
struct Fixture : WindowHost {
    Fixture()
    {
        QVERIFY(started);
        QVERIFY(QTest::qWaitForWindowActive(&form, HangLimit));
        Setup(Corners, "hhhhh");
        QTRY_VERIFY_WITH_TIMEOUT(form.match.AwaitsPersonMove(), HangLimit);
        form.view.Scene().SetRing(NoCell);
        QCOMPARE(form.view.Scene().Ring(), NoCell);
    }
    // Where a board pixel shows in the window.
    QPoint OnWindow(QPoint board) const
    {
        return form.boardCanvas->pos() + form.boardCanvas->ToWidget(QRect(board, QSize(1, 1))).topLeft();
    }
};

// The mean difference of the channels of two images of one size.
double MeanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * x.width() * x.height());
}
}  // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void fits_data();
    void fits();
    void designPlacesAtTheDesignSize();
    void pressesAndClipsOnTheZoomedBoard();
};

void TestLayout::fits_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("tiled half screen 508 x 700") << QSize(508, 700);
    QTest::newRow("640 x 400") << QSize(640, 400);
    QTest::newRow("1366 x 768 at 2x, less a panel and a title bar") << QSize(683, 330);
    QTest::newRow("wide and low 1200 x 420") << QSize(1200, 420);
    QTest::newRow("below the minimum") << QSize(300, 200);
    QTest::newRow("the design size") << QSize(763, 500);
    QTest::newRow("larger 1024 x 740") << QSize(1024, 740);
}

void TestLayout::fits()
{
    QFETCH(QSize, size);
    Fixture host;
    MainWindow& form = host.form;
    // The board as the design shows it, for what the zoomed one must show.
    ResizeTo(form, ZoomLayout::DesignSize);
    const QImage design = form.boardCanvas->grab().toImage();

    ResizeTo(form, size);
    QVERIFY(form.width() >= form.minimumWidth() && form.height() >= form.minimumHeight());
    const QRect window = form.rect();
    const QRect board = form.boardCanvas->geometry();
    // The board whole, square, and as large as the design allows.
    QCOMPARE(board.width(), board.height());
    QCOMPARE(form.boardPicture->geometry(), board);
    QVERIFY(window.contains(board));
    const double fit = std::min({1.0, double(form.width()) / 763, double(form.height()) / 500});
    QVERIFY2(board.width() > 500 * fit - 1.01 && board.width() <= 500 * fit + 0.01, qPrintable(QString::number(board.width())));
    // It shows the whole design's board, smaller: the design's grab scaled
    // to it looks alike, pixel for pixel but for the smoothing.
    const QImage zoomed = form.boardCanvas->grab().toImage();
    QCOMPARE(zoomed.size(), design.size() * (double(board.width()) / 500));
    const double difference =
        MeanDifference(zoomed, design.scaled(zoomed.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QVERIFY2(difference < 6, qPrintable(QString::number(difference)));

    // Every control inside the window and clear of the board and of each other.
    const std::vector<std::pair<const char*, QWidget*>> controls{
        {"turnPanel", form.turnPanel}, {"scorePanel", form.scorePanel}, {"settingsButton", form.settingsButton},
        {"hintButton", form.hintButton}, {"ratedLine", form.ratedLine}, {"tiesLine", form.tiesLine},
    };
    for (auto [name, control] : controls) {
        QVERIFY2(window.contains(control->geometry()), name);
        QVERIFY2(!control->geometry().intersects(board), name);
        QVERIFY2(!control->geometry().isEmpty(), name);
    }
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!controls[i].second->geometry().intersects(controls[j].second->geometry()),
                     qPrintable(QStringLiteral("%1 and %2").arg(controls[i].first, controls[j].first)));
    // Within the panels their parts, and every text within its control.
    for (QLabel* score : {form.scoreLabels[1], form.scoreLabels[5]})
        QVERIFY(form.scoreRow->rect().contains(score->geometry()));
    for (QPushButton* button : {form.settingsButton, form.hintButton})
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width() - 4,
                 qPrintable(button->text()));
}

void TestLayout::designPlacesAtTheDesignSize()
{
    Fixture host;
    MainWindow& form = host.form;
    // Smaller first: back at the design size nothing of the zoom stays.
    ResizeTo(form, QSize(508, 700));
    ResizeTo(form, ZoomLayout::DesignSize);
    QCOMPARE(form.boardCanvas->Zoom(), 1.0);
    QCOMPARE(form.boardCanvas->geometry(), QRect(0, 0, 500, 500));
    QCOMPARE(form.boardPicture->geometry(), QRect(0, 0, 500, 500));
    // Both panels centred right of the board, the larger just clear of it.
    QCOMPARE(form.turnPanel->geometry(), QRect(565, 30, 133, 133));
    QCOMPARE(form.scorePanel->geometry(), QRect(500, 193, 263, 93));
    QCOMPARE(form.turnCaptionPanel->geometry(), QRect(6, 6, 121, 49));
    QCOMPARE(form.turnPiece->geometry(), QRect(6, 55, 121, 72));
    QCOMPARE(form.scoreRow->geometry(), QRect(6, 47, 251, 40));
    QCOMPARE(form.scoreLabels[5]->geometry(), QRect(199, 4, 45, 32));
    QCOMPARE(form.settingsButton->geometry(), QRect(512, 332, 97, 37));
    QCOMPARE(form.hintButton->geometry(), QRect(612, 332, 93, 37));
    QCOMPARE(form.ratedLine->pos(), QPoint(512, 372));
    QCOMPARE(form.tiesLine->pos(), QPoint(512, 388));
    QCOMPARE(form.font().pixelSize(), 13);
    QCOMPARE(form.turnCaption->font().pixelSize(), 27);
    QCOMPARE(form.scoreLabels[1]->font().pixelSize(), 32);
    // The canvas at the screen's own ratio, as without a zoom.
    QCOMPARE(form.boardCanvas->CanvasRatio(), form.devicePixelRatioF());
    QCOMPARE(form.minimumSize(), QSize(458, 300));
}

// At a zoom, a press lands on the cell under the pointer, and the selection
// clip, the conversion clips and the accessible cells lie over the zoomed
// cells, also when the zoom changes under them.
void TestLayout::pressesAndClipsOnTheZoomedBoard()
{
    Fixture host;
    MainWindow& form = host.form;
    BoardScene& scene = form.view.Scene();
    const auto conversions = [&] { return ConversionClips(form, form.selectionClip); };
    const auto conversionsPlaying = [&] { return ConversionsPlaying(form, form.selectionClip); };
    ResizeTo(form, QSize(508, 700));
    QVERIFY(form.boardCanvas->Zoom() < 0.7);
    QTRY_VERIFY_WITH_TIMEOUT(form.match.AwaitsPersonMove(), HangLimit);
    const auto cellOnWindow = [&](CellPoint c) {
        return form.boardCanvas->ToWidget(CellRect(c).ToQRect()).translated(form.boardCanvas->pos());
    };
    const auto click = [&](QPoint at) { QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, at); };

    // Each of player 1's pieces, at its middle and just inside the corners
    // of its hit area, the 45 board pixels square from (25, 20) on.
    for (CellPoint piece : {CellPoint{10, 10}, CellPoint{6, 5}, CellPoint{1, 1}}) {
        const CellRectangle r = CellRect(piece);
        const QPoint hit(25 + 45 * (piece.x - 1), 20 + 45 * (piece.y - 1));
        for (QPoint at : {QPoint(r.Left + 17, r.Top + 17), hit + QPoint(2, 2), hit + QPoint(42, 42)}) {
            scene.Select(NoCell);
            click(host.OnWindow(at));
            QVERIFY2(scene.Selected() == piece,
                     qPrintable(QStringLiteral("(%1, %2) at %3, %4").arg(piece.x).arg(piece.y).arg(at.x()).arg(at.y())));
        }
        QCOMPARE(form.selectionClip->geometry(), cellOnWindow(piece));
    }
    // The margin beyond the last column is no cell: the selection stays.
    click(host.OnWindow(QPoint(480, CellRect(1, 1).Top + 17)));
    QCOMPARE(scene.Selected(), (CellPoint{1, 1}));

    // The cells the accessibility bus reports are the zoomed ones.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(form.boardCanvas);
    QVERIFY(table);
    for (int index : {0, 99}) {
        const QRect r = form.boardCanvas->ToWidget(CellRect(index % 10 + 1, index / 10 + 1).ToQRect());
        QCOMPARE(table->child(index)->rect(), QRect(form.boardCanvas->mapToGlobal(r.topLeft()), r.size()));
    }

    // The keys' focus frame lies in the gap around the zoomed cell: the
    // cell itself shows what it showed without the focus.
    const QImage unfocused = form.boardCanvas->grab().toImage();
    form.boardCanvas->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY_WITH_TIMEOUT(form.boardCanvas->hasFocus(), HangLimit);
    const QRect cell = form.boardCanvas->ToWidget(CellRect(scene.FocusCell()).ToQRect());
    const QImage focused = form.boardCanvas->grab().toImage();
    const qreal ratio = focused.devicePixelRatio();
    const auto at = [ratio](QPoint p) { return QPoint(qRound(p.x() * ratio), qRound(p.y() * ratio)); };
    const QPoint inside = at(cell.center()), beside = at(QPoint(cell.left() - 2, cell.center().y()));
    QCOMPARE(focused.pixel(inside), unfocused.pixel(inside));
    QVERIFY(focused.pixel(beside) != unfocused.pixel(beside));
    const QRgb band = focused.pixel(beside);
    QVERIFY2(band == qRgb(0, 0, 0) || band == qRgb(255, 255, 255), "the frame beside the zoomed cell is not drawn");
    form.settingsButton->setFocus(Qt::TabFocusReason);

    // A jump that captures two pieces: both clips over their zoomed cells,
    // and over them still at the design size.
    click(cellOnWindow({3, 2}).center());
    QCOMPARE(conversionsPlaying(), 2);
    QCOMPARE(conversions()[0]->geometry(), cellOnWindow({2, 2}));
    QCOMPARE(conversions()[1]->geometry(), cellOnWindow({4, 3}));
    form.resize(ZoomLayout::DesignSize);
    QCOMPARE(form.boardCanvas->Zoom(), 1.0);
    if (conversionsPlaying() == 2) {
        QCOMPARE(conversions()[0]->geometry(), CellRect(2, 2).ToQRect());
        QCOMPARE(conversions()[1]->geometry(), CellRect(4, 3).ToQRect());
    }
    QTRY_COMPARE_WITH_TIMEOUT(conversionsPlaying(), 0, HangLimit);
    QCOMPARE(form.match.Position().At(2, 2), 1);
    QCOMPARE(form.match.Position().At(4, 3), 1);
    // The next person's suggestion loops over its cell at the new zoom.
    QTRY_VERIFY_WITH_TIMEOUT(form.match.AwaitsPersonMove() && scene.Selected().IsCell(), HangLimit);
    QCOMPARE(form.selectionClip->geometry(), CellRect(scene.Selected()).ToQRect());
}

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
