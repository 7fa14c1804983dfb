// What the board asks of its two clips: every frame that it plays, and the
// decoder only for as long as it reads them.

#include "../view/BoardHost.h"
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

    host.Setup(Capture, "hcc--");
    host.Start();
    QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 1, HangLimit);
    QCOMPARE(closer.texts[0], QStringLiteral("Cannot open AVI: %1: the clip has 34 frames, %2 are needed")
                                  .arg(name).arg(needed));
    const bool conversion = name == QLatin1String("allColors.avi");
    QVERIFY(host.view.HasSelection);
    // The other clip plays; the refused one is played on without, as if missing.
    QCOMPARE(host.selAVI->isVisible(), conversion);
    QCOMPARE(host.selAVI->IsOpen(), conversion);
    QCOMPARE(host.view.Animators()[1]->IsOpen(), !conversion);

    host.Click({1, 1});
    host.Click({3, 2});
    QCOMPARE(host.view.RunningConversions, conversion ? 0 : 2);
    QTRY_COMPARE_WITH_TIMEOUT(host.game.Board[2][2], 1, HangLimit);
    QTRY_COMPARE_WITH_TIMEOUT(host.game.Board[4][3], 1, HangLimit);
    QTRY_COMPARE_WITH_TIMEOUT(host.game.CurrentPlayer, 2, HangLimit);
    QTRY_COMPARE_WITH_TIMEOUT(host.game.CurrentPlayer, 1, HangLimit);  // the computers move too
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
    QVERIFY(host.selAVI->IsOpen());
    QVERIFY(host.view.Animators()[1]->IsOpen());
    QVERIFY(!Mapped("libovilane-clips"));
    QVERIFY(!Mapped("libavcodec"));
    QVERIFY(!Mapped("libavformat"));

    // The frames outlive the decoder that made them.
    host.Setup(Capture, "hcc--");
    host.Start();
    QVERIFY(host.selAVI->isVisible());
    QCOMPARE(host.selAVI->grab().toImage().convertToFormat(QImage::Format_RGB32),
             host.selAVI->Frame(host.selAVI->CurrentFrame()).convertToFormat(QImage::Format_RGB32));

    // A later open loads the decoder again.
    ClipControl clip;
    QVERIFY2(clip.Open(QStringLiteral("allSelected.avi")), qPrintable(clip.ErrorString()));
    QCOMPARE(clip.FrameCount(), 35);
    QCOMPARE(clip.Frame(9), host.selAVI->Frame(9));
}

QTEST_MAIN(TestBoardClips)
#include "test_board_clips.moc"
