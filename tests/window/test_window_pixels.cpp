// The window and the settings dialog in Russian, as designed: at 1x, pixel
// for pixel the grabs taken before their words moved into the catalogues
// (window-1x.png, settings-1x.png), all but the board, whose own reference
// is board-1x.png (its pulse and clips run on their own time).
//
// The references were written by this test built with
// -DOVILANE_WRITE_REFERENCES=DIR against the sources of that time.

#include "FixedRandom.h"
#include "WindowHost.h"

#include <QPainter>
#include <QTest>

namespace {
QImage Grab(QWidget& widget, const QWidget* hidden)
{
    QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (hidden) {
        QPainter painter(&image);
        painter.fillRect(QRect(hidden->mapTo(&widget, QPoint(0, 0)), hidden->size()), Qt::black);
    }
    return image;
}

void Compare(const QImage& grab, const char* reference)
{
#ifdef OVILANE_WRITE_REFERENCES
    QVERIFY(grab.save(QStringLiteral(OVILANE_WRITE_REFERENCES "/") + QLatin1String(reference)));
#else
    const QImage before(QStringLiteral(OVILANE_WINDOW_REFERENCES "/") + QLatin1String(reference));
    QVERIFY2(!before.isNull(), reference);
    QCOMPARE(grab.size(), before.size());
    QCOMPARE(grab, before.convertToFormat(QImage::Format_RGB32));
#endif
}
}  // namespace

class TestWindowPixels : public QObject {
    Q_OBJECT

private slots:
    void windowAsDesigned();
    void settingsAsDesigned();
};

void TestWindowPixels::windowAsDesigned()
{
    FixedRandom random;
    WindowHost host(&random);
    QVERIFY(host.started);
    QVERIFY(QTest::qWaitForWindowExposed(&host.form, HangLimit));
    Compare(Grab(host.form, host.form.boardCanvas), "window-1x.png");
}

void TestWindowPixels::settingsAsDesigned()
{
    FixedRandom random;
    WindowHost host(&random);
    QVERIFY(host.started);
    host.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.dialog, HangLimit));
    Compare(Grab(host.dialog, nullptr), "settings-1x.png");
    host.dialog.hide();
}

QTEST_MAIN(TestWindowPixels)
#include "test_window_pixels.moc"
