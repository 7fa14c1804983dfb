// The caption label with its shadow and the flat glyph button.

#include "GlyphButton.h"
#include "ShadowLabel.h"
#include "Waits.h"

#include <QEnterEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Paints two widgets into images and judges them by exact pixel colours, so what is tested is what
// the user would see. MakeGlyphs supplies a glyph picture with known squares, Grab turns a widget
// into an image of one fixed format, and CountColour counts the pixels of a colour in it. The
// button cases go on to compare pictures before and after a change of state, and read the hover
// flag and the click signal directly. Each case builds its own widget, so the cases share no state
// and can run in any order.
const QColor Olive(128, 128, 0);

// Normal glyph: a red square; disabled glyph: a gray one; olive around both.
QPixmap MakeGlyphs()
{
    // Two 16 x 16 glyphs side by side. Each square is 8 x 8, so a glyph painted at its own size
    // shows exactly 64 pixels of its colour, the number the button test counts.
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(Olive);
    QPainter p(&image);
    p.fillRect(4, 4, 8, 8, Qt::red);
    p.fillRect(20, 4, 8, 8, Qt::gray);
    return QPixmap::fromImage(image);
}

// The top byte is masked off on both sides, so a colour matches with or without its alpha:
// 0xFFFF0000 and 0x00FF0000 both count as red.
int CountColour(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

// grab() paints the widget into a pixmap even when it is not on the screen. The fixed format lets
// two grabs be compared whole with == and !=.
QImage Grab(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace

class TestWidgets : public QObject {
    Q_OBJECT
private slots:
    void labelDrawsItsShadowUpAndLeft()
    {
        ShadowLabel label(QStringLiteral("Счёт"));
        QFont font = label.font();
        font.setPixelSize(27);
        font.setBold(true);
        // Hard edges, so the shadow's offset can be read pixel by pixel.
        font.setStyleStrategy(QFont::NoAntialias);
        label.setFont(font);
        QPalette pal = label.palette();
        // Blue behind the text keeps it apart from both the black letters and the white shadow
        // that the scan below looks for.
        pal.setColor(QPalette::Window, QColor(0, 0, 255));
        pal.setColor(QPalette::Light, QColor(255, 255, 255));
        label.setPalette(pal);
        label.setAutoFillBackground(true);
        label.resize(200, 60);
        const QImage image = Grab(label);
        const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
        QVERIFY(CountColour(image, black) > 50);
        QVERIFY(CountColour(image, white) > 10);
        // The shadow lies one pixel up and left of the text, and so the text
        // is centred: it leaves the same room left and right, above and below.
        QRect text, shadow;
        // Uniting single pixels into a null rectangle grows it to the bounding box of that colour.
        // The two counts above make sure that neither box stays null.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y) & 0xFFFFFF;
                if (c == (black & 0xFFFFFF))
                    text |= QRect(x, y, 1, 1);
                else if (c == (white & 0xFFFFFF))
                    shadow |= QRect(x, y, 1, 1);
            }
        QCOMPARE(shadow.left(), text.left() - 1);
        QCOMPARE(shadow.top(), text.top() - 1);
        // The room on the left is text.left(), on the right width - 1 - text.right(). With 200
        // pixels and text over 60..139 both are 60. The slack is there because the ink of letters
        // does not fill its line box evenly, above all in height.
        QVERIFY(qAbs(text.left() - (image.width() - 1 - text.right())) <= 3);
        QVERIFY(qAbs(text.top() - (image.height() - 1 - text.bottom())) <= 6);
    }

    void buttonDropsTheOliveAndSwapsGlyphWhenDisabled()
    {
        GlyphButton button(QStringLiteral("Новая игра"), MakeGlyphs());
        QCOMPARE(button.glyph(true).size(), QSize(16, 16));
        const QImage normal = button.glyph(true).toImage();
        // The bottom left pixel was olive in the source picture and must have become transparent.
        QCOMPARE(qAlpha(normal.pixel(0, 15)), 0);
        QCOMPARE(normal.pixel(6, 6) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
        button.resize(120, 40);
        QImage image = Grab(button);
        QCOMPARE(CountColour(image, Olive.rgb()), 0);
        // 8 x 8 pixels: the glyph is painted whole and not scaled.
        QCOMPARE(CountColour(image, qRgb(255, 0, 0)), 64);
        // The glyph lies left of the caption.
        const QRgb ink = button.palette().color(QPalette::ButtonText).rgb() & 0xFFFFFF;
        int glyphRight = -1, inkLeft = image.width();
        // Two pixels are left out on each side so that the button's frame is not taken for ink of
        // the caption.
        for (int y = 2; y < image.height() - 2; ++y)
            for (int x = 2; x < image.width() - 2; ++x) {
                const QRgb c = image.pixel(x, y) & 0xFFFFFF;
                if (c == (qRgb(255, 0, 0) & 0xFFFFFF))
                    glyphRight = std::max(glyphRight, x);
                else if (c == ink)
                    inkLeft = std::min(inkLeft, x);
            }
        // The starting values -1 and width() mean "not found". Without these two checks the
        // comparison below would pass on a face with no glyph or no caption.
        QVERIFY(glyphRight >= 0);
        QVERIFY(inkLeft < image.width());
        QVERIFY(glyphRight < inkLeft);
        button.setEnabled(false);
        image = Grab(button);
        QCOMPARE(CountColour(image, qRgb(255, 0, 0)), 0);
        QCOMPARE(CountColour(image, QColor(Qt::gray).rgb()), 64);
    }

    void captionTurnsBoldUnderThePointer()
    {
        GlyphButton button(QStringLiteral("Продолжить"), MakeGlyphs());
        button.resize(120, 40);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button, HangLimit));
        // Showing may already put the pointer over it; start from outside.
        QEvent leave(QEvent::Leave);
        // sendEvent delivers before it returns, so the hover flag can be read on the next line.
        QCoreApplication::sendEvent(&button, &leave);
        QVERIFY(!button.isHovered());
        const QImage plain = Grab(button);
        QEnterEvent enter(QPointF(60, 20), QPointF(60, 20), button.mapToGlobal(QPointF(60, 20)));
        QCoreApplication::sendEvent(&button, &enter);
        QVERIFY(button.isHovered());
        const QImage hovered = Grab(button);
        QVERIFY(hovered != plain);
        // Bold strokes cover more of the face with ink.
        const QRgb ink = button.palette().color(QPalette::ButtonText).rgb();
        QVERIFY(CountColour(hovered, ink) > CountColour(plain, ink));
        QCoreApplication::sendEvent(&button, &leave);
        QVERIFY(!button.isHovered());
        // Leaving must restore the face pixel for pixel, with nothing of the bold caption left
        // behind.
        QCOMPARE(Grab(button), plain);
    }

    void clickEmitsClicked()
    {
        GlyphButton button(QStringLiteral("Продолжить"), MakeGlyphs());
        button.resize(120, 40);
        QSignalSpy spy(&button, &GlyphButton::clicked);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(60, 20));
        QCOMPARE(spy.count(), 1);
        button.setEnabled(false);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(60, 20));
        // The spy keeps counting over both clicks, so a total still at 1 means that the disabled
        // button stayed silent.
        QCOMPARE(spy.count(), 1);
    }

    // A missing glyph picture gives a button without a glyph, not a crash.
    void worksWithoutAGlyph()
    {
        GlyphButton button(QStringLiteral("Продолжить"), QPixmap());
        button.resize(120, 40);
        QVERIFY(button.glyph(true).isNull());
        QVERIFY(!Grab(button).isNull());
    }
};

// Widgets need an application object before the first one is made; this macro creates it.
QTEST_MAIN(TestWidgets)
#include "test_widgets.moc"
