// Without a usable clip decoder module beside the program: this test runs
// from a folder of its own, where the module is missing, broken or some
// other library. Every clip is refused with a clear error, and the game is
// played all the same. Then the real module is put in place, and the next
// clip opens.

#include "../view/BoardHost.h"
#include "ClipShown.h"
#include "MessageBoxCloser.h"
#include "Waits.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <cstring>

#include <elf.h>
#include <link.h>

namespace {
const QString Clip = QStringLiteral(OVILANE_CLIP_DIR "/allSelected.avi");

QString ModulePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/libovilane-clips.so");
}

// Where the last segment that the loader maps ends in the library file.
// Whatever follows (debug information, symbol tables) is never mapped, so
// a cut past this point would still load.
qint64 LoadedEnd(const QByteArray& library)
{
    ElfW(Ehdr) header;
    if (library.size() < qsizetype(sizeof header))
        return 0;
    std::memcpy(&header, library.constData(), sizeof header);
    qint64 end = 0;
    for (int i = 0; i < header.e_phnum; ++i) {
        const qint64 at = qint64(header.e_phoff) + qint64(i) * qint64(sizeof(ElfW(Phdr)));
        if (at + qint64(sizeof(ElfW(Phdr))) > library.size())
            return 0;
        ElfW(Phdr) segment;
        std::memcpy(&segment, library.constData() + at, sizeof segment);
        if (segment.p_type == PT_LOAD)
            end = std::max(end, qint64(segment.p_offset + segment.p_filesz));
    }
    return end;
}
}  // namespace

class TestClipWithoutDecoder : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void clipsAreRefused_data();
    void clipsAreRefused();
    void theGameIsPlayedWithoutClips();
    void theModuleInPlaceOpensTheNextClip();
    void cleanupTestCase();
};

void TestClipWithoutDecoder::initTestCase()
{
    QVERIFY(QFile::exists(Clip));
    // Whatever a failed run left behind.
    QFile::remove(ModulePath());
    QVERIFY(!QFile::exists(ModulePath()));
}

void TestClipWithoutDecoder::clipsAreRefused_data()
{
    QTest::addColumn<QByteArray>("content");  // of the module file; null: no file
    QTest::addColumn<QString>("reason");
    QFile real(QStringLiteral(OVILANE_CLIP_MODULE_FILE));
    QVERIFY(real.open(QIODevice::ReadOnly));
    const QByteArray module = real.readAll();
    QVERIFY(module.size() > 8192);
    const qint64 loaded = LoadedEnd(module);
    QVERIFY(loaded > 8192 && loaded <= module.size());
    QFile other(QStringLiteral(OVILANE_NOT_A_DECODER_FILE));
    QVERIFY(other.open(QIODevice::ReadOnly));

    // The reason's start; QLibrary words the loader's refusals.
    QTest::newRow("missing") << QByteArray() << QStringLiteral("no such file");
    QTest::newRow("empty") << QByteArray("") << QStringLiteral("Cannot load library");
    QTest::newRow("not a library") << QByteArray("#!/bin/sh\nexit 0\n") << QStringLiteral("Cannot load library");
    QTest::newRow("cut short") << module.left(loaded / 2) << QStringLiteral("the file is cut short");
    QTest::newRow("cut in its last segment") << module.left(loaded - 1) << QStringLiteral("the file is cut short");
    QTest::newRow("cut short in its headers") << module.left(80) << QStringLiteral("the file is cut short");
    QTest::newRow("another library") << other.readAll()
                                     << QStringLiteral("it has no entry point ovilane_load_clip_file");
}

void TestClipWithoutDecoder::clipsAreRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    // Written afresh each time: a file that a loaded library maps is never rewritten.
    QFile::remove(ModulePath());
    auto removeModule = qScopeGuard([] { QFile::remove(ModulePath()); });
    if (!content.isNull()) {
        QFile file(ModulePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }

    ClipControl clip;
    QVERIFY(!clip.Open(Clip));
    QVERIFY(!clip.IsOpen());
    QCOMPARE(clip.FrameCount(), 0);
    const QString expected = QStringLiteral("Cannot open AVI: %1: the clip decoder %2 could not be loaded: %3")
                                 .arg(Clip, ModulePath(), reason);
    QVERIFY2(clip.ErrorString().startsWith(expected), qPrintable(clip.ErrorString()));
    QVERIFY(!clip.Play(1, 7, 0));
    QVERIFY(clip.grab().size().isValid());  // paints without a clip
}

void TestClipWithoutDecoder::theGameIsPlayedWithoutClips()
{
    MessageBoxCloser closer;
    BoardHost host;  // opens both clips, as the window does once it is up
    QTRY_COMPARE_WITH_TIMEOUT(closer.texts.size(), 1, HangLimit);
    const QString prefix = QStringLiteral("Cannot open AVI: allColors.avi: the clip decoder %1 could not be loaded: ")
                               .arg(ModulePath());
    QVERIFY2(closer.texts[0].startsWith(prefix), qPrintable(closer.texts[0]));

    QVERIFY(host.Start(Capture, "hcc--"));
    QCOMPARE(closer.texts.size(), 2);
    QVERIFY2(closer.texts[1].startsWith(QStringLiteral("Cannot open AVI: allSelected.avi: the clip decoder ")),
             qPrintable(closer.texts[1]));
    QVERIFY(host.view.Scene().Selected().IsCell());  // selected, only not shown looping
    QVERIFY(!ShownOnWindow(host.selectionClip));

    host.Click({1, 1});
    host.Click({3, 2});
    // Each conversion is made at once; the turn ends, and no further box comes.
    QCOMPARE(int(host.match.Position().At(3, 2)), 1);
    QCOMPARE(int(host.match.Position().At(2, 2)), 1);
    QCOMPARE(int(host.match.Position().At(4, 3)), 1);
    QCOMPARE(host.ConversionsPlaying(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(host.match.PlayerToMove(), 2, HangLimit);
    QTRY_COMPARE_WITH_TIMEOUT(host.match.PlayerToMove(), 1, HangLimit);  // the computers move too
    QCOMPARE(closer.texts.size(), 2);
}

void TestClipWithoutDecoder::theModuleInPlaceOpensTheNextClip()
{
    // A failed load is not remembered: once the module is there, it is used.
    QVERIFY(QFile::copy(QStringLiteral(OVILANE_CLIP_MODULE_FILE), ModulePath()));
    ClipControl clip;
    QVERIFY2(clip.Open(Clip), qPrintable(clip.ErrorString()));
    QCOMPARE(clip.FrameCount(), 35);
}

void TestClipWithoutDecoder::cleanupTestCase()
{
    QFile::remove(ModulePath());
}

QTEST_MAIN(TestClipWithoutDecoder)
#include "test_clip_without_decoder.moc"
