// The caption label with its shadow, the flat glyph button and the dialogs'
// own frame (a title bar with a close box only).

#include "DialogFrame.h"
#include "DialogTitleBar.h"
#include "GlyphButton.h"
#include "ShadowLabel.h"
#include "Waits.h"

#include <QDialog>
#include <QEnterEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <QSignalSpy>
#include <QtTest>

namespace {

const QColor Olive(128, 128, 0);

// Normal glyph: a red square; disabled glyph: a gray one; olive around both.
QPixmap MakeGlyphs()
{
    QImage image(32, 16, QImage::Format_RGB32);
    image.fill(Olive);
    QPainter p(&image);
    p.fillRect(4, 4, 8, 8, Qt::red);
    p.fillRect(20, 4, 8, 8, Qt::gray);
    return QPixmap::fromImage(image);
}

int CountColour(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
    return n;
}

QImage Grab(QWidget& w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Every visible child of the dialog but the bar, in the dialog's coordinates.
QList<QRect> ContentRects(const QWidget& dialog)
{
    QList<QRect> rects;
    for (QWidget* child : dialog.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isVisible() && !qobject_cast<DialogTitleBar*>(child))
            rects << child->geometry();
    return rects;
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
        QVERIFY(qAbs(text.left() - (image.width() - 1 - text.right())) <= 3);
        QVERIFY(qAbs(text.top() - (image.height() - 1 - text.bottom())) <= 6);
    }

    void buttonDropsTheOliveAndSwapsGlyphWhenDisabled()
    {
        GlyphButton button(QStringLiteral("Новая игра"), MakeGlyphs());
        QCOMPARE(button.glyph(true).size(), QSize(16, 16));
        const QImage normal = button.glyph(true).toImage();
        QCOMPARE(qAlpha(normal.pixel(0, 15)), 0);
        QCOMPARE(normal.pixel(6, 6) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
        button.resize(120, 40);
        QImage image = Grab(button);
        QCOMPARE(CountColour(image, Olive.rgb()), 0);
        QCOMPARE(CountColour(image, qRgb(255, 0, 0)), 64);
        // The glyph lies left of the caption.
        const QRgb ink = button.palette().color(QPalette::ButtonText).rgb() & 0xFFFFFF;
        int glyphRight = -1, inkLeft = image.width();
        for (int y = 2; y < image.height() - 2; ++y)
            for (int x = 2; x < image.width() - 2; ++x) {
                const QRgb c = image.pixel(x, y) & 0xFFFFFF;
                if (c == (qRgb(255, 0, 0) & 0xFFFFFF))
                    glyphRight = std::max(glyphRight, x);
                else if (c == ink)
                    inkLeft = std::min(inkLeft, x);
            }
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

    // A message box lays its contents out below the bar and inside the
    // border; the close box answers as Esc does, with the escape button.
    void ownTitleBarFramesAMessageBox()
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Ovilane"), QStringLiteral("Желаете выйти из программы?"),
                        QMessageBox::Yes | QMessageBox::Cancel);
        QMessageBox plain(QMessageBox::Question, QStringLiteral("Ovilane"), QStringLiteral("Желаете выйти из программы?"),
                          QMessageBox::Yes | QMessageBox::Cancel);
        GiveOwnTitleBar(box);
        GiveOwnTitleBar(box);  // twice is once
        QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
        plain.show();
        QVERIFY(QTest::qWaitForWindowExposed(&plain, HangLimit));

        // Inside the box's own loop only the press; a box left open would hang.
        QRect closeAt;
        QTimer::singleShot(0, &box, [&] {
            auto* close = box.findChild<DialogCloseButton*>(QStringLiteral("DialogCloseButton"));
            if (!close) {
                box.done(-1);
                return;
            }
            closeAt = QRect(close->mapTo(&box, QPoint(0, 0)), close->size());
            QTest::mouseClick(close, Qt::LeftButton);
        });
        const int answer = box.exec();
        QVERIFY2(closeAt.isValid(), "no close box");
        QCOMPARE(closeAt.topLeft(), QPoint(box.width() - 1 - DialogTitleBar::ButtonMargin - DialogCloseButton::Size,
                                           1 + DialogTitleBar::ButtonMargin));
        QCOMPARE(box.findChild<DialogCloseButton*>()->accessibleName(), QStringLiteral("Закрыть"));

        const auto bars = box.findChildren<DialogTitleBar*>();
        QCOMPARE(bars.size(), 1);
        QCOMPARE(bars[0]->geometry(), QRect(1, 1, box.width() - 2, DialogTitleBar::Height));
        QCOMPARE(box.size(), plain.size() + QSize(2, DialogTitleBar::Height + 2));
        const QRect inside = box.rect().adjusted(1, 1 + DialogTitleBar::Height, -1, -1);
        for (const QRect& r : ContentRects(box))
            QVERIFY2(inside.contains(r), qPrintable(QStringLiteral("a child at %1,%2 %3x%4")
                                                        .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        const QImage picture = Grab(box);
        QCOMPARE(picture.pixel(0, 0), qRgb(64, 64, 64));
        QCOMPARE(picture.pixel(box.width() - 1, box.height() - 1), qRgb(64, 64, 64));
        QCOMPARE(answer, int(QMessageBox::Cancel));
    }

    // A dialog of fixed size with placed children: they move inside the
    // frame and the fixed size grows by it.
    void ownTitleBarMovesPlacedContents()
    {
        QDialog dialog;
        GiveOwnTitleBar(dialog);  // before the contents, as a form's constructor does
        dialog.setFixedSize(100, 50);
        auto* label = new QLabel(QStringLiteral("Поведение"), &dialog);
        label->setGeometry(0, 0, 100, 50);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, HangLimit));
        QCOMPARE(dialog.size(), QSize(102, 76));
        QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
        QCOMPARE(label->geometry(), QRect(1, 25, 100, 50));
        dialog.hide();
        dialog.show();  // framed once only
        QCOMPARE(label->geometry(), QRect(1, 25, 100, 50));
    }

    // The bar shows the title in white on the active window's blue, and
    // follows a change of title; the close box shows its cross.
    void ownTitleBarShowsTheTitle()
    {
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Настройка игроков"));
        dialog.setFixedSize(200, 40);
        GiveOwnTitleBar(dialog);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog, HangLimit));
        auto* bar = dialog.findChild<DialogTitleBar*>();
        QVERIFY(bar);
        const QImage titled = Grab(*bar);
        QCOMPARE(titled.pixel(0, 0), qRgb(0, 0, 128));
        QVERIFY(CountColour(titled, qRgb(255, 255, 255)) > 20);
        dialog.setWindowTitle(QString());
        QTRY_VERIFY_WITH_TIMEOUT(Grab(*bar) != titled, HangLimit);
        const QImage untitled = Grab(*bar);
        const QRect text(0, 0, bar->width() - 2 * DialogTitleBar::ButtonMargin - DialogCloseButton::Size, bar->height());
        QCOMPARE(CountColour(untitled.copy(text), qRgb(255, 255, 255)), 0);

        auto* close = bar->findChild<DialogCloseButton*>();
        const QImage cross = Grab(*close);
        QCOMPARE(cross.pixel(DialogCloseButton::Size / 2, DialogCloseButton::Size / 2), qRgb(0, 0, 0));
        QCOMPARE(cross.pixel(0, 0), qRgb(255, 255, 255));
    }
};

QTEST_MAIN(TestWidgets)
#include "test_widgets.moc"
