// The clip control over the two committed clips: what each frame shows,
// how a play runs and ends, and how bad files and bad ranges are refused.

#include "ClipControl.h"
#include "ClipDecoder.h"
#include "Waits.h"

#include <QDir>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <tuple>

namespace {

// Colour of each player's ball body, index = player.
const std::array<QColor, 6> Body = {QColor(), QColor(8, 8, 168), QColor(168, 16, 8),
                                    QColor(168, 8, 168), QColor(8, 168, 16), QColor(168, 160, 8)};

// The player whose colour the ball of a frame has: its mean over a patch of
// the ball's body, compared by the share of each component.
int PlayerOf(const QImage& frame)
{
    // Plain sums over the 99 pixels serve as well as means, since only the ratios between the
    // components are used below.
    double r = 0, g = 0, b = 0;
    for (int y = 14; y <= 22; ++y)
        for (int x = 10; x <= 20; ++x) {
            const QColor c = frame.pixelColor(x, y);
            r += c.red();
            g += c.green();
            b += c.blue();
        }
    // The floor of 1.0 keeps an all-black patch from dividing by zero.
    const double m = std::max({r, g, b, 1.0});
    int best = 0;
    double bestDistance = 1e9;
    for (int p = 1; p <= 5; ++p) {
        // Dividing by the largest component takes brightness out: player 1's (8, 8, 168) becomes
        // about (0.05, 0.05, 1), and the same hue in shadow gives nearly the same.
        const double pm = std::max({Body[p].red(), Body[p].green(), Body[p].blue()});
        const double d = std::hypot(r / m - Body[p].red() / pm, g / m - Body[p].green() / pm,
                                    b / m - Body[p].blue() / pm);
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    // There is no answer for "no ball": the nearest player is returned whatever the patch holds.
    // Bare field of (0, 104, 0) would count as player 4, so callers must pass a frame with a ball
    // in the patch.
    return best;
}

// Records every frame the control shows while the event loop runs.
struct FrameLog {
    // The timer's handler holds this object's address and a reference to the clip, so the log must
    // stay where it was made and the clip must outlive it.
    explicit FrameLog(const ClipControl& clip)
    {
        // Polling has to be much quicker than the clip, or frames would be missed: even at 30
        // frames a second each one stays for about 33 ms.
        poll.setInterval(2);
        QObject::connect(&poll, &QTimer::timeout, [this, &clip] {
            // A frame is logged only when it differs from the last one logged, so one that stays
            // for many polls, or is shown twice running, counts once.
            if (shown.isEmpty() || shown.back() != clip.CurrentFrame())
                shown.push_back(clip.CurrentFrame());
        });
        // Logged at once, without waiting for the timer, so a log made before Play begins with the
        // frame shown until then.
        shown.push_back(clip.CurrentFrame());
        poll.start();
    }
    QTimer poll;
    QList<int> shown;
};

// The frames a play should show, in order: Range(14, 20, 2) is 14 to 20 and then 14 to 20 again.
// Both ends are included.
QList<int> Range(int from, int to, int times = 1)
{
    QList<int> frames;
    for (int t = 0; t < times; ++t)
        for (int f = from; f <= to; ++f)
            frames.push_back(f);
    return frames;
}

} // namespace

// Opens clips from files, plays ranges of them on the real event loop and checks the frame shown,
// the Finished signal and the error text. Frames are numbered from 1. Play runs a range a given
// number of times and ends with Finished; SetRange with SetActive loops until stopped and ends
// without it. A refusal shows as a false result or a control that does not play, with the reason
// in ErrorString.
class TestClipControl : public QObject {
    Q_OBJECT
private slots:
    void opensBothClips_data();
    void opensBothClips();
    void conversionShowsVictimThenAttacker_data();
    void conversionShowsVictimThenAttacker();
    void selectionLoopShowsItsPlayer_data();
    void selectionLoopShowsItsPlayer();
    void rangePlayedOnceEndsWithOneFinished_data();
    void rangePlayedOnceEndsWithOneFinished();
    void finishedHandlerCanPlayAgain();
    void loopRunsUntilStopped();
    void stopShowsStartFrameWithoutFinished();
    void refusesRangesTheClipLacks_data();
    void refusesRangesTheClipLacks();
    void transparencyPaintsParentColour();
    void brokenFilesAreRefused_data();
    void brokenFilesAreRefused();
    void failedOpenLeavesControlClosed();
    void sharedClipPlaysOnItsOwn();
    void otherEncodingsOpen_data();
    void otherEncodingsOpen();
    void clipsAtEveryScale_data();
    void clipsAtEveryScale();
    void frameSizeMustBeTheScales_data();
    void frameSizeMustBeTheScales();

private:
    // A member and not a local, because the links that brokenFilesAreRefused_data makes in it must
    // still exist when the test itself runs. The folder goes with the test object.
    QTemporaryDir scratch;
};

void TestClipControl::opensBothClips_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("frames");
    QTest::newRow("conversion") << "allColors.avi" << 130;
    QTest::newRow("selection") << "allSelected.avi" << 35;
}

void TestClipControl::opensBothClips()
{
    QFETCH(QString, file);
    QFETCH(int, frames);
    ClipControl clip;
    QVERIFY2(clip.Open(file), qPrintable(clip.ErrorString()));
    QVERIFY(clip.IsOpen());
    QCOMPARE(clip.FrameCount(), frames);
    QCOMPARE(clip.Frame(1).size(), QSize(35, 35));
    QCOMPARE(clip.Frame(frames).size(), QSize(35, 35));
    // One past the last frame gives a null image, not the last frame again.
    QVERIFY(clip.Frame(frames + 1).isNull());
    QVERIFY(clip.FrameRate() >= 5 && clip.FrameRate() <= 30);
    QCOMPARE(clip.CurrentFrame(), 1);
    // Both clips have the field's green behind the ball, lit from the upper
    // right: rows come out top first.
    const QImage first = clip.Frame(1);
    QCOMPARE(first.pixel(0, 0), qRgb(0, 104, 0));
    // The first comparison, with the lower right, fails if the rows come out upside down; the
    // second, with the upper left, fails if the picture is mirrored.
    QVERIFY(qGray(first.pixel(26, 9)) > qGray(first.pixel(26, 25)) + 40);
    QVERIFY(qGray(first.pixel(26, 9)) > qGray(first.pixel(8, 9)) + 40);
}

void TestClipControl::conversionShowsVictimThenAttacker_data()
{
    QTest::addColumn<int>("victim");
    QTest::addColumn<int>("attacker");
    QTest::addColumn<int>("first");
    // First frame of each conversion, as table[victim][attacker]; row 0, column 0 and the diagonal
    // are unused. A conversion takes seven frames and shares one with its reverse: 2 by 1 runs
    // from 1 to 7, and 1 by 2 from 7 to 13. Ten pairs of 13 frames make up the clip's 130.
    static const int table[6][6] = {{0, 0, 0, 0, 0, 0},      {0, 0, 7, 79, 66, 53},
                                    {0, 1, 0, 40, 27, 14},   {0, 85, 46, 0, 124, 111},
                                    {0, 72, 33, 118, 0, 98}, {0, 59, 20, 105, 92, 0}};
    for (int v = 1; v <= 5; ++v)
        for (int a = 1; a <= 5; ++a)
            if (v != a)
                QTest::addRow("%d by %d", v, a) << v << a << table[v][a];
}

void TestClipControl::conversionShowsVictimThenAttacker()
{
    QFETCH(int, victim);
    QFETCH(int, attacker);
    QFETCH(int, first);
    // Static, so that the twenty rows decode the clip once between them. If it failed to open, the
    // next row tries again.
    static ClipControl clip;
    if (!clip.IsOpen())
        QVERIFY2(clip.Open("allColors.avi"), qPrintable(clip.ErrorString()));
    QCOMPARE(PlayerOf(clip.Frame(first)), victim);
    QCOMPARE(PlayerOf(clip.Frame(first + 6)), attacker);
    // In between the piece turns: it is narrower than a lying ball.
    const QImage middle = clip.Frame(first + 3);
    // Pixel (6, 17) lies near the left edge at half height: the ball covers it in the first frame,
    // and the field shows there once the piece has turned.
    QCOMPARE(middle.pixel(6, 17), qRgb(0, 104, 0));
    QVERIFY(clip.Frame(first).pixel(6, 17) != qRgb(0, 104, 0));
}

void TestClipControl::selectionLoopShowsItsPlayer_data()
{
    QTest::addColumn<int>("player");
    QTest::addColumn<int>("first");
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 8;
    // The loops do not follow the player numbers: player 3 has the last one, 29 to 35, and player
    // 5 the one from 15 to 21.
    QTest::newRow("3") << 3 << 29;
    QTest::newRow("4") << 4 << 22;
    QTest::newRow("5") << 5 << 15;
}

void TestClipControl::selectionLoopShowsItsPlayer()
{
    QFETCH(int, player);
    QFETCH(int, first);
    ClipControl clip;
    QVERIFY2(clip.Open("allSelected.avi"), qPrintable(clip.ErrorString()));
    for (int f = first; f <= first + 6; ++f)
        QVERIFY2(PlayerOf(clip.Frame(f)) == player, qPrintable(QString("frame %1").arg(f)));
    // The loop pulses: some frame differs from the first.
    bool pulses = false;
    // The range check above would pass on seven equal frames; this asks for at least one change.
    for (int f = first + 1; f <= first + 6; ++f)
        pulses |= clip.Frame(f) != clip.Frame(first);
    QVERIFY(pulses);
}

void TestClipControl::rangePlayedOnceEndsWithOneFinished_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("times");
    // The rows cover both ends of the clip, a range whose first frame is also its last, and a
    // repeat, where the log must show the jump from 20 back to 14.
    QTest::newRow("first conversion") << 1 << 7 << 1;
    QTest::newRow("last conversion") << 124 << 130 << 1;
    QTest::newRow("one frame") << 40 << 40 << 1;
    QTest::newRow("twice") << 14 << 20 << 2;
}

void TestClipControl::rangePlayedOnceEndsWithOneFinished()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, times);
    ClipControl clip;
    QVERIFY(clip.Open("allColors.avi"));
    // The spy and the log are set up before Play, so that neither an early signal nor the frame
    // shown beforehand is missed.
    QSignalSpy finished(&clip, &ClipControl::Finished);
    FrameLog log(clip);
    QVERIFY(clip.Play(from, to, times));
    QVERIFY(clip.IsPlaying());
    // The first frame is shown by Play itself, before the event loop has run.
    QCOMPARE(clip.CurrentFrame(), from);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, HangLimit);
    QVERIFY(!clip.IsPlaying());
    QCOMPARE(clip.CurrentFrame(), to);
    // Time for a second Finished, or a further frame, to turn up if the play had not really ended.
    QTest::qWait(300);
    QCOMPARE(finished.count(), 1);
    QList<int> expected = Range(from, to, times);
    expected.prepend(1);  // shown before the play
    // A play from frame 1 does not change the frame shown, so the log has a single 1: it reads 1
    // to 7, whereas a play of 124 to 130 reads 1, 124 and so on.
    if (from == 1)
        expected.removeFirst();
    QCOMPARE(log.shown, expected);
}

void TestClipControl::finishedHandlerCanPlayAgain()
{
    // An animator is reused from its own end signal.
    ClipControl clip;
    QVERIFY(clip.Open("allColors.avi"));
    int ends = 0;
    // The handler starts a new play from within the signal, so the control must have finished its
    // own bookkeeping before it emits. Only the first end does so, or the plays would never stop.
    connect(&clip, &ClipControl::Finished, &clip, [&] {
        if (++ends == 1)
            QVERIFY(clip.Play(7, 13, 1));
    });
    QVERIFY(clip.Play(1, 7, 1));
    // The second end belongs to the play of 7 to 13, which is why the clip rests on 13 and not on
    // 7.
    QTRY_COMPARE_WITH_TIMEOUT(ends, 2, HangLimit);
    QCOMPARE(clip.CurrentFrame(), 13);
    QVERIFY(!clip.IsPlaying());
}

void TestClipControl::loopRunsUntilStopped()
{
    ClipControl clip;
    QVERIFY(clip.Open("allSelected.avi"));
    QSignalSpy finished(&clip, &ClipControl::Finished);
    clip.SetRange(29, 35);
    QCOMPARE(clip.StartFrame(), 29);
    QCOMPARE(clip.StopFrame(), 35);
    FrameLog log(clip);
    clip.SetActive(true);
    QVERIFY(clip.IsPlaying());
    // Three passes through the loop, then it is still going.
    QTRY_VERIFY_WITH_TIMEOUT(log.shown.count(29) >= 3, HangLimit);
    QVERIFY(clip.IsPlaying());
    QCOMPARE(finished.count(), 0);
    // The log opens with frame 1, shown before the loop began, so the comparison starts at the
    // first 29.
    const int firstLoop = int(log.shown.indexOf(29));
    // Fifteen entries are two passes of seven and the 29 that opens the third, hence the wait for
    // three of them above.
    QCOMPARE(log.shown.mid(firstLoop, 15), Range(29, 35, 2) << 29);
    clip.SetActive(false);
    QVERIFY(!clip.IsPlaying());
    QCOMPARE(clip.CurrentFrame(), 29);
    QCOMPARE(finished.count(), 0);
}

void TestClipControl::stopShowsStartFrameWithoutFinished()
{
    ClipControl clip;
    QVERIFY(clip.Open("allColors.avi"));
    QSignalSpy finished(&clip, &ClipControl::Finished);
    QVERIFY(clip.Play(53, 59, 1));
    // Stops in mid-range, so that falling back to 53 can be told from staying put or running on to
    // 59.
    QTRY_VERIFY_WITH_TIMEOUT(clip.CurrentFrame() >= 56, HangLimit);
    clip.Stop();
    QVERIFY(!clip.IsPlaying());
    QCOMPARE(clip.CurrentFrame(), 53);
    // At 5 frames a second, the slowest rate opensBothClips accepts, the three frames left would
    // take 600 ms, so a play that had gone on would show by now.
    QTest::qWait(800);
    QCOMPARE(clip.CurrentFrame(), 53);
    QCOMPARE(finished.count(), 0);
}

void TestClipControl::refusesRangesTheClipLacks_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("times");
    QTest::addColumn<bool>("badRange");
    // badRange marks the rows that can be tried through SetRange too. The negative count cannot,
    // since SetRange takes no count.
    QTest::newRow("frame 0") << 0 << 7 << 1 << true;
    // The clip ends at 130, so 131 is the nearest frame that it lacks.
    QTest::newRow("past the end") << 125 << 131 << 1 << true;
    QTest::newRow("backwards") << 13 << 7 << 1 << true;
    QTest::newRow("negative count") << 1 << 7 << -1 << false;
}

void TestClipControl::refusesRangesTheClipLacks()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, times);
    QFETCH(bool, badRange);
    ClipControl clip;
    QVERIFY(clip.Open("allColors.avi"));
    QSignalSpy finished(&clip, &ClipControl::Finished);
    QVERIFY(!clip.Play(from, to, times));
    QVERIFY(!clip.IsPlaying());
    // The clip stays open after a refused range, yet the error has the same opening and file name
    // as a failed open.
    QVERIFY(clip.ErrorString().startsWith("Cannot open AVI: allColors.avi: "));
    QCOMPARE(clip.CurrentFrame(), 1);
    // A range set from outside the clip is refused when it is started.
    if (badRange) {
        // SetRange gives no result to check; the refusal shows only once the range is started.
        clip.SetRange(from, to);
        clip.SetActive(true);
        QVERIFY(!clip.IsPlaying());
        QVERIFY(clip.ErrorString().startsWith("Cannot open AVI: allColors.avi: "));
    }
    QTest::qWait(100);
    QCOMPARE(finished.count(), 0);
    // A closed control plays nothing either.
    ClipControl closed;
    // Even the smallest range is refused without a clip, and with an error text of its own.
    QVERIFY(!closed.Play(1, 1, 1));
    QVERIFY(closed.ErrorString().startsWith("Cannot open AVI"));
}

void TestClipControl::transparencyPaintsParentColour()
{
    QWidget window;
    QPalette pal = window.palette();
    // Four steps of green away from the clips' own background of 104: close to it, but enough for
    // the exact comparisons below to tell which of the two was painted.
    pal.setColor(QPalette::Window, QColor(0, 108, 0));
    window.setPalette(pal);
    window.resize(100, 100);
    // Declared after the window, so it is destroyed first and the parent never deletes a child
    // that lives on the stack.
    ClipControl clip(&window);
    clip.setGeometry(10, 10, 35, 35);
    QVERIFY(clip.Open("allColors.avi"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, HangLimit));

    // Takes positions in the widget's own units and converts them to pixels of the grab: at a
    // ratio of 2, (17, 17) reads pixel (34, 34).
    auto shown = [&](int x, int y) {
        const QImage img = clip.grab().toImage();
        const qreal dpr = img.devicePixelRatio();
        return QColor(img.pixel(int(x * dpr), int(y * dpr)));
    };
    QCOMPARE(shown(0, 0), QColor(0, 104, 0));
    clip.SetTransparent(true);
    QCOMPARE(shown(0, 0), QColor(0, 108, 0));
    QCOMPARE(shown(34, 34), QColor(0, 108, 0));
    QCOMPARE(shown(17, 17), QColor(clip.Frame(1).pixel(17, 17)));
    // Only the background colour changes, also in a narrow turning frame.
    QVERIFY(clip.Play(4, 4, 1));
    QCOMPARE(shown(6, 17), QColor(0, 108, 0));
    QCOMPARE(shown(17, 17), QColor(clip.Frame(4).pixel(17, 17)));
    clip.SetTransparent(false);
    QCOMPARE(shown(6, 17), QColor(0, 104, 0));
}

void TestClipControl::brokenFilesAreRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QDir broken(QStringLiteral(OVILANE_TEST_CLIPS "/broken"));
    const QStringList files = broken.entryList(QDir::Files, QDir::Name);
    // An empty or misplaced folder would add no rows and the test would pass without trying a
    // file; this stops that.
    QVERIFY(files.size() >= 10);
    // What the file names promise the refusal says.
    const QList<QPair<QString, QString>> reasons = {
        {"empty", "empty"},           {"not-avi", "not an AVI"},
        {"wrong-size", "frame size"}, {"huge-size", "absurd frame size"},
        {"huge-count", "absurd frame count"}, {"no-frames", "no frames"},
        {"truncated", "truncated"},   {"codec", "unsupported codec"},
        {"slow-rate", "absurd frame rate"}, {"fast-rate", "absurd frame rate"},
        {"zero-rate", "absurd frame rate 0/1"}, {"zero-frame-time", "absurd frame rate: a frame time of 0"},
    };
    for (const QString& f : files) {
        QString reason;
        // The names need only begin with a prefix, so several files can share one reason.
        for (const auto& [prefix, text] : reasons)
            if (f.startsWith(prefix))
                reason = text;
        QTest::newRow(qPrintable(f)) << broken.filePath(f) << reason;
    }
    QTest::newRow("missing") << QStringLiteral("no-such-clip.avi") << QStringLiteral("file not found");
    QTest::newRow("folder") << QStringLiteral(".") << QStringLiteral("not a file");
    // Names that lead nowhere say what the system says of them.
    const QString loop = scratch.filePath(QStringLiteral("loop.avi"));
    // Two links that point at each other. The first is made before its target exists, which a
    // symbolic link allows.
    QVERIFY(QFile::link(scratch.filePath(QStringLiteral("round.avi")), loop));
    QVERIFY(QFile::link(loop, scratch.filePath(QStringLiteral("round.avi"))));
    // The text comes from the system at run time, so the row holds whatever words or language the
    // system uses for the error.
    QTest::newRow("symlink loop") << loop << QString::fromLocal8Bit(std::strerror(ELOOP));
    QTest::newRow("inside a symlink loop") << scratch.filePath(QStringLiteral("round.avi/clip.avi"))
                                           << QString::fromLocal8Bit(std::strerror(ELOOP));
    // empty.avi is a file and not a folder, so a path that goes through it fails before any clip
    // is looked for.
    QTest::newRow("below a file") << QStringLiteral(OVILANE_TEST_CLIPS "/broken/empty.avi/clip.avi")
                                  << QString::fromLocal8Bit(std::strerror(ENOTDIR));
}

void TestClipControl::brokenFilesAreRefused()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    ClipControl clip;
    QVERIFY(!clip.Open(file));
    QVERIFY(!clip.IsOpen());
    QCOMPARE(clip.FrameCount(), 0);
    const QString prefix = QStringLiteral("Cannot open AVI: %1: ").arg(file);
    QVERIFY2(clip.ErrorString().startsWith(prefix), qPrintable(clip.ErrorString()));
    QVERIFY2(clip.ErrorString().contains(reason), qPrintable(clip.ErrorString()));
    // A file that matches no prefix has an empty reason, which any text contains; it must still be
    // given some reason after the prefix.
    QVERIFY(clip.ErrorString().size() > prefix.size());
    QVERIFY(!clip.Play(1, 1, 1));
}

void TestClipControl::failedOpenLeavesControlClosed()
{
    // A good clip, then a bad one: nothing of the first stays playing.
    ClipControl clip;
    QVERIFY(clip.Open("allSelected.avi"));
    clip.SetRange(1, 7);
    // The second open has to come while the first clip is playing, or there would be nothing to
    // stop.
    clip.SetActive(true);
    QVERIFY(!clip.Open("no-such-clip.avi"));
    QVERIFY(!clip.IsPlaying());
    QCOMPARE(clip.FrameCount(), 0);
    // 0 stands for no frame at all, since frames count from 1.
    QCOMPARE(clip.CurrentFrame(), 0);
    QVERIFY(clip.grab().size().isValid());  // paints without a clip
    // A failed open is not final: the same control takes a good clip afterwards.
    QVERIFY(clip.Open("allSelected.avi"));
    QCOMPARE(clip.FrameCount(), 35);
}

void TestClipControl::sharedClipPlaysOnItsOwn()
{
    // The animators decode the conversion clip once and share its frames;
    // each still plays its own range and ends on its own.
    ClipControl first;
    QVERIFY(first.Open("allColors.avi"));
    ClipControl second;
    QVERIFY(second.ShareClip(first));
    QCOMPARE(second.FrameCount(), first.FrameCount());
    QCOMPARE(second.FrameRate(), first.FrameRate());
    QCOMPARE(second.Frame(70), first.Frame(70));
    QSignalSpy firstEnds(&first, &ClipControl::Finished);
    QSignalSpy secondEnds(&second, &ClipControl::Finished);
    // Only the second control is started. The checks after it show that the shared frames carry no
    // shared position, play state or signal.
    QVERIFY(second.Play(66, 72, 1));
    QVERIFY(!first.IsPlaying());
    QTRY_COMPARE_WITH_TIMEOUT(secondEnds.count(), 1, HangLimit);
    QCOMPARE(second.CurrentFrame(), 72);
    QCOMPARE(first.CurrentFrame(), 1);
    QCOMPARE(firstEnds.count(), 0);

    // Sharing a failure shares its error and leaves the control closed.
    ClipControl broken;
    QVERIFY(!broken.Open("no-such-clip.avi"));
    // The second control held a good clip until now; sharing a failed one closes it instead of
    // leaving the old frames in place.
    QVERIFY(!second.ShareClip(broken));
    QVERIFY(!second.IsOpen());
    QCOMPARE(second.ErrorString(), broken.ErrorString());
    QVERIFY(!second.Play(1, 7, 1));
}

void TestClipControl::otherEncodingsOpen_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("tolerance");
    // The first loop of the selection clip, run-length coded against a
    // palette, and in 16 bits a pixel (widened again by repeating the top
    // bits, so within 7 of the 24-bit frames).
    QTest::newRow("rle8") << "rle8.avi" << 24;
    // Five bits a component drop the lowest three of eight, which are worth at most 7.
    QTest::newRow("rgb555") << "rgb555.avi" << 7;
    QTest::newRow("repeated frames") << "repeated-frames.avi" << 0;
}

void TestClipControl::otherEncodingsOpen()
{
    QFETCH(QString, file);
    QFETCH(int, tolerance);
    ClipControl reference, clip;
    QVERIFY(reference.Open("allSelected.avi"));
    QVERIFY2(clip.Open(QStringLiteral(OVILANE_TEST_CLIPS "/encodings/") + file), qPrintable(clip.ErrorString()));
    // Repeated frames count in full: the file with repeats also has seven.
    QCOMPARE(clip.FrameCount(), 7);
    QCOMPARE(clip.FrameRate(), 8.0);
    for (int f = 1; f <= 7; ++f) {
        // In the file with repeats, frames 2 and 6 show the picture before them again, so they are
        // held against frames 1 and 5 of the reference.
        const int shown = file.startsWith("repeated") && (f == 2 || f == 6) ? f - 1 : f;
        const QImage a = clip.Frame(f), b = reference.Frame(shown);
        QCOMPARE(a.size(), b.size());
        int worst = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                // The largest difference of any single component, so a shift in one colour is not
                // averaged away by the other two.
                worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                  std::abs(qBlue(p) - qBlue(q))});
            }
        QVERIFY2(worst <= tolerance, qPrintable(QString("frame %1 differs by %2").arg(f).arg(worst)));
    }
}

void TestClipControl::clipsAtEveryScale_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("frames");
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("size");
    // The frame size is 35 times the scale in whole pixels: 1.5 gives 52.5, rounded up to 53.
    for (const auto& [scale, suffix, size] : {std::tuple(1.0, "", 35), std::tuple(1.5, "@1.5x", 53), std::tuple(2.0, "@2x", 70)}) {
        QTest::addRow("conversion %gx", scale) << QString("allColors%1.avi").arg(suffix) << 130 << scale << size;
        QTest::addRow("selection %gx", scale) << QString("allSelected%1.avi").arg(suffix) << 35 << scale << size;
    }
}

void TestClipControl::clipsAtEveryScale()
{
    // The clips drawn for 1.5x and 2x screens: the 1x clip's frames, one
    // for one, at the scale's size, on the same key colour.
    QFETCH(QString, name);
    QFETCH(int, frames);
    QFETCH(double, scale);
    QFETCH(int, size);
    const QString plainName = QString(name).remove(QRegularExpression("@[0-9.]+x"));
    ClipControl clip, plain;
    QVERIFY2(clip.Open(name, frames, scale), qPrintable(clip.ErrorString()));
    QVERIFY2(plain.Open(plainName, frames), qPrintable(plain.ErrorString()));
    QCOMPARE(clip.FrameCount(), frames);
    QCOMPARE(clip.Scale(), scale);
    QCOMPARE(clip.FrameRate(), plain.FrameRate());
    // The size on screen is the same at every scale; only the number of pixels behind it grows.
    QCOMPARE(clip.sizeHint(), QSize(35, 35));
    const QRgb key = qRgb(0, 104, 0);
    for (int f = 1; f <= frames; ++f) {
        const QImage frame = clip.Frame(f);
        QCOMPARE(frame.size(), QSize(size, size));
        QCOMPARE(frame.devicePixelRatio(), scale);
        QCOMPARE(frame.pixel(0, 0), key);
        // The same piece in the same colour as the 1x frame of that number.
        QImage small = frame.scaled(35, 35, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        small.setDevicePixelRatio(1);
        // PlayerOf reads fixed pixel positions of a 35 by 35 frame, so the larger frame had to be
        // scaled down first.
        QVERIFY2(PlayerOf(small) == PlayerOf(plain.Frame(f)), qPrintable(QString("frame %1").arg(f)));
        // The key colour only outside the piece: on every row the piece is
        // one run of pixels, and it touches no edge of the frame.
        for (int y = 0; y < size; ++y) {
            // -1 marks a row that the piece does not reach; its count must then be 0.
            int first = -1, last = -1, count = 0;
            for (int x = 0; x < size; ++x)
                if (frame.pixel(x, y) != key) {
                    first = first < 0 ? x : first;
                    last = x;
                    ++count;
                }
            // A run from column 10 to 24 must count 15 pixels. One fewer means a key-coloured
            // pixel inside the piece, which transparent painting would fill with the parent's
            // colour.
            QVERIFY2(count == (first < 0 ? 0 : last - first + 1),
                     qPrintable(QString("frame %1, the key colour inside the piece on row %2").arg(f).arg(y)));
            QVERIFY(frame.pixel(0, y) == key && frame.pixel(size - 1, y) == key);
        }
    }
    // Lit from the upper right at every scale.
    const QImage first = clip.Frame(1);
    // The positions of the 1x check, scaled and cut to whole pixels: at 1.5x, (26, 9) becomes (39,
    // 13).
    QVERIFY(qGray(first.pixel(26 * scale, 9 * scale)) > qGray(first.pixel(26 * scale, 25 * scale)) + 40);
}

void TestClipControl::frameSizeMustBeTheScales_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("reason");
    // The size is checked against the scale asked for, whatever the file name says, in both
    // directions and also between 1.5x and 2x.
    QTest::newRow("2x clip as 1x") << "allColors@2x.avi" << 1.0 << "frame size 70x70, expected 35x35";
    QTest::newRow("1x clip as 2x") << "allSelected.avi" << 2.0 << "frame size 35x35, expected 70x70";
    QTest::newRow("2x clip as 1.5x") << "allSelected@2x.avi" << 1.5 << "frame size 70x70, expected 53x53";
    QTest::newRow("1.5x clip as 2x") << "allColors@1.5x.avi" << 2.0 << "frame size 53x53, expected 70x70";
}

void TestClipControl::frameSizeMustBeTheScales()
{
    QFETCH(QString, name);
    QFETCH(double, scale);
    QFETCH(QString, reason);
    ClipControl clip;
    // Only one frame is asked for, so the refusal cannot come from a clip that is too short.
    QVERIFY(!clip.Open(name, 1, scale));
    QVERIFY(!clip.IsOpen());
    QCOMPARE(clip.ErrorString(), QString("Cannot open AVI: %1: %2").arg(name, reason));
}

// Unlike the rating test, this one needs an application object: the control is a widget, and its
// plays run on the event loop.
QTEST_MAIN(TestClipControl)
#include "test_clip_control.moc"
