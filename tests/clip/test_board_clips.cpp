// What the board asks of its two clips: every frame that it plays.

#include "../view/BoardHost.h"
#include "MessageBoxCloser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QString ClipDir = QStringLiteral(OVILANE_CLIP_DIR);

}  // namespace

class TestBoardClips : public QObject {
    Q_OBJECT
private slots:
    void shortClipIsRefusedOnce_data();
    void shortClipIsRefusedOnce();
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
    QTRY_COMPARE(closer.texts.size(), 1);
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
    QTRY_COMPARE_WITH_TIMEOUT(host.game.Board[2][2], 1, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(host.game.Board[4][3], 1, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(host.game.CurrentPlayer, 2, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(host.game.CurrentPlayer, 1, 5000);  // the computers move too
    QCOMPARE(closer.texts.size(), 1);
}

QTEST_MAIN(TestBoardClips)
#include "test_board_clips.moc"
