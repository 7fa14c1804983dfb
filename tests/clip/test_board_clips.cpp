// What the board asks of its two clips: every frame that it plays, the
// decoder only for as long as it reads them, and on a screen of twice the
// density (the test runs at QT_SCALE_FACTOR 2 too) the clips drawn for it,
// or the 1x clips scaled smoothly in their stead.

#include "../view/BoardHost.h"
#include "ClipShown.h"
#include "MessageBoxCloser.h"
#include "Waits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString ClipDir = QStringLiteral(OVILANE_CLIP_DIR);

// Whether a library whose file name holds this text is mapped into the process.
bool Mapped(const char* name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}
}  // namespace

class TestBoardClips : public QObject {
    Q_OBJECT
private slots:
    void shortClipIsRefusedOnce_data();
    void shortClipIsRefusedOnce();
    void decoderIsGoneOnceBothClipsAreRead();
    void readInTheBackground_data();
    void readInTheBackground();
    void highDensityClipOrItsFallback_data();
    void highDensityClipOrItsFallback();
};

void TestBoardClips::shortClipIsRefusedOnce_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("needed");
    // A good clip of 34 frames: far too few for the conversions, and one
    // frame short of the last selection loop.
    QTest::newRow("conversion clip") << "allColors.avi" << 130;
    QTest::newRow("selection clip") << "allSelected.avi" << 35;
}

void TestBoardClips::shortClipIsRefusedOnce()
{
    QFETCH(QString, name);
    QFETCH(int, needed);
    QTemporaryDir dir;
    for (const char* clip : {"allColors.avi", "allSelected.avi"}) {
        const QString from = QLatin1String(clip) == name ? QStringLiteral(OVILANE_TEST_CLIPS "/short/34-frames.avi")
                                                         : ClipDir + QLatin1Char('/') + QLatin1String(clip);
        QVERIFY(QFile::copy(from, dir.filePath(QLatin1String(clip))));
    }
    const QString home = QDir::currentPath();
    QDir::setCurrent(dir.path());
    MessageBoxCloser closer;
    BoardHost host;
    QDir::setCurrent(home);

    QVERIFY(host.Start(Capture, "hcc--"));
    QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 1, HangLimit);
    QCOMPARE(closer.texts[0], QStringLiteral("Cannot open AVI: %1: the clip has 34 frames, %2 are needed")
                                  .arg(name).arg(needed));
    const bool conversion = name == QLatin1String("allColors.avi");
    QVERIFY(host.view.Scene().Selected().IsCell());
    // The other clip plays; the refused one is played on without, as if missing.
    QCOMPARE(ShownOnWindow(host.selectionClip), conversion);
    QCOMPARE(host.selectionClip->IsOpen(), conversion);
    QCOMPARE(host.ConversionClips()[0]->IsOpen(), !conversion);

    host.Click({1, 1});
    host.Click({3, 2});
    QCOMPARE(host.ConversionsPlaying(), conversion ? 0 : 2);
    QTRY_COMPARE_WITH_TIMEOUT(int(host.match.Position().At(2, 2)), 1, HangLimit);
    QTRY_COMPARE_WITH_TIMEOUT(int(host.match.Position().At(4, 3)), 1, HangLimit);
    QTRY_COMPARE_WITH_TIMEOUT(host.match.PlayerToMove(), 2, HangLimit);
    QTRY_COMPARE_WITH_TIMEOUT(host.match.PlayerToMove(), 1, HangLimit);  // the computers move too
    QCOMPARE(closer.texts.size(), 1);
}

void TestBoardClips::decoderIsGoneOnceBothClipsAreRead()
{
#ifdef OVILANE_KEEP_DECODER_MAPPED
    QSKIP("this build keeps the decoder mapped, for the leak checker");
#endif
    // All frames are decoded at open: nothing of the decoder, FFmpeg's
    // libraries among it, needs to stay mapped while the game is played.
    QVERIFY(!Mapped("libovilane-clips"));
    BoardHost host;
    QVERIFY(host.selectionClip->IsOpen());
    QVERIFY(host.ConversionClips()[0]->IsOpen());
    QVERIFY(!Mapped("libovilane-clips"));
    QVERIFY(!Mapped("libavcodec"));
    QVERIFY(!Mapped("libavformat"));

    // The frames outlive the decoder that made them.
    QVERIFY(host.Start(Capture, "hcc--"));
    QVERIFY(ShownOnWindow(host.selectionClip));
    QCOMPARE(host.selectionClip->grab().toImage().convertToFormat(QImage::Format_RGB32),
             host.selectionClip->Frame(host.selectionClip->CurrentFrame()).convertToFormat(QImage::Format_RGB32));

    // A later open loads the decoder again.
    ClipControl clip;
    const qreal scale = host.selectionClip->Scale();
    QVERIFY2(clip.Open(scale == 1 ? QStringLiteral("allSelected.avi") : QStringLiteral("allSelected@%1x.avi").arg(scale),
                       35, scale),
             qPrintable(clip.ErrorString()));
    QCOMPARE(clip.FrameCount(), 35);
    QCOMPARE(clip.Frame(9), host.selectionClip->Frame(9));
}

void TestBoardClips::readInTheBackground_data()
{
    QTest::addColumn<bool>("conversionFirst");
    QTest::newRow("the read ends") << false;
    QTest::newRow("a conversion comes first") << true;
}

// The clips read by a worker: the board's thread goes on at once, and the
// clips open as the read ends, or at once for a conversion that cannot wait.
void TestBoardClips::readInTheBackground()
{
    QFETCH(bool, conversionFirst);
    BoardHost host(false);
    BoardClips& clips = host.view.Clips();
    if (conversionFirst) {
        // As the window does: the clips wait for its first board, whose
        // move is handed over before they are asked for.
        clips.HoldUntilOpened();
        QVERIFY(host.Start(Capture, "hcc--"));
        QVERIFY(host.match.AwaitsPersonMove());
    }
    clips.OpenInBackground();
    // Nothing is taken but on the board's own thread, between its events.
    QVERIFY(!host.selectionClip->IsOpen());
    QVERIFY(!host.ConversionClips()[0]->IsOpen());
    if (conversionFirst) {
        // Blue lands on (3, 2) before any event lets the read end.
        host.view.Scene().Press({1, 1});
        host.view.Scene().Press({3, 2});
        QCOMPARE(host.match.LastMove().move, (Move{{1, 1}, {3, 2}}));
        QCOMPARE(host.ConversionsPlaying(), 2);
        QVERIFY(host.ConversionClips()[0]->IsPlaying());
        QVERIFY(host.ConversionClips()[1]->IsPlaying());
        QTRY_COMPARE_WITH_TIMEOUT(host.ConversionsPlaying(), 0, HangLimit);
        QCOMPARE(int(host.match.Position().At(2, 2)), 1);
        QCOMPARE(int(host.match.Position().At(4, 3)), 1);
    } else {
        // A selection made meanwhile loops once the clips are open.
        QVERIFY(host.Start(Capture, "hcc--"));
        QVERIFY(host.view.Scene().Selected().IsCell());
        QTRY_VERIFY_WITH_TIMEOUT(host.selectionClip->IsPlaying(), HangLimit);
        QCOMPARE(host.ConversionClips()[7]->FrameCount(), 130);
    }
    QCOMPARE(host.selectionClip->FrameCount(), 35);
#ifndef OVILANE_KEEP_DECODER_MAPPED
    QVERIFY(!Mapped("libovilane-clips"));
#endif
}

void TestBoardClips::highDensityClipOrItsFallback_data()
{
    QTest::addColumn<QString>("highDensity");  // what the 2x files are
    QTest::addColumn<qreal>("shownScale");
    QTest::newRow("drawn for 2x") << "2x" << 2.0;
    QTest::newRow("missing") << "" << 1.0;
    QTest::newRow("of the wrong size") << "1x" << 1.0;
    QTest::newRow("broken") << "truncated" << 1.0;
}

void TestBoardClips::highDensityClipOrItsFallback()
{
    QFETCH(QString, highDensity);
    QFETCH(qreal, shownScale);
    if (qApp->devicePixelRatio() != 2)
        QSKIP("the high-density clips are for a screen of twice the density");
    QTemporaryDir dir;
    for (const char* clip : {"allColors", "allSelected"}) {
        const QString plain = QStringLiteral("%1.avi").arg(QLatin1String(clip));
        const QString dense = QStringLiteral("%1@2x.avi").arg(QLatin1String(clip));
        QVERIFY(QFile::copy(ClipDir + '/' + plain, dir.filePath(plain)));
        if (highDensity == "2x")
            QVERIFY(QFile::copy(ClipDir + '/' + dense, dir.filePath(dense)));
        else if (highDensity == "1x")
            QVERIFY(QFile::copy(ClipDir + '/' + plain, dir.filePath(dense)));
        else if (highDensity == "truncated") {
            QFile whole(ClipDir + '/' + dense), half(dir.filePath(dense));
            QVERIFY(whole.open(QIODevice::ReadOnly) && half.open(QIODevice::WriteOnly));
            half.write(whole.read(whole.size() / 2));
        }
    }
    const QString home = QDir::currentPath();
    QDir::setCurrent(dir.path());
    MessageBoxCloser closer;
    BoardHost host;
    QDir::setCurrent(home);
    QVERIFY(host.Start(Capture, "hcc--"));

    // Either way the clips play, and nothing is said.
    QVERIFY(ShownOnWindow(host.selectionClip));
    QCOMPARE(host.selectionClip->Scale(), shownScale);
    QCOMPARE(host.ConversionClips()[0]->Scale(), shownScale);
    const QImage frame =
        host.selectionClip->Frame(host.selectionClip->CurrentFrame()).convertToFormat(QImage::Format_RGB32);
    const QImage shown = host.selectionClip->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(70, 70));
    if (shownScale == 2) {
        QCOMPARE(shown, frame);  // pixel for pixel
    } else {
        // The 1x frame scaled smoothly, not doubled pixel by pixel.
        QImage smooth = frame.scaled(70, 70, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QImage doubled = frame.scaled(70, 70);
        smooth.setDevicePixelRatio(2);
        doubled.setDevicePixelRatio(2);
        QVERIFY(shown != doubled);
        int worst = 0;
        for (int y = 0; y < 70; ++y)
            for (int x = 0; x < 70; ++x) {
                const QRgb a = shown.pixel(x, y), b = smooth.pixel(x, y);
                worst = std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))});
            }
        QVERIFY2(worst <= 48, qPrintable(QString::number(worst)));
    }
    host.Click({1, 1});
    host.Click({3, 2});
    QCOMPARE(host.ConversionsPlaying(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(host.match.PlayerToMove(), 2, HangLimit);
    QCOMPARE(int(host.match.Position().At(2, 2)), 1);
    QVERIFY(closer.texts.isEmpty());
}

QTEST_MAIN(TestBoardClips)
#include "test_board_clips.moc"
