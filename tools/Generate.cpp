// Draws every picture of the program and writes both clips.
//
//   ovilane_generate <resources folder> [--sheet <file.png>]
//   ovilane_generate --broken-clips <folder>
//   ovilane_generate --other-encodings <folder>
//   ovilane_generate --short-clip <folder>
//
// The output is committed; running this again gives the same files.

#include "BrokenClips.h"
#include "ClipWriter.h"
#include "Pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

// Both clips turn a piece in half a second (seven frames) and pulse the
// selected piece about once a second.
constexpr int ConversionFps = 14;
constexpr int SelectionFps = 8;

bool Save(const QDir& root, const QString& name, const QImage& img)
{
    const QString path = root.filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// All pictures enlarged on one page, for looking at them.
QImage Sheet()
{
    QImage sheet(1400, 1150, QImage::Format_RGB32);
    sheet.fill(qRgb(200, 200, 200));
    QPainter p(&sheet);
    p.drawImage(0, 0, Pictures::Board());
    auto put = [&](int x, int y, const QImage& img, int zoom) {
        p.fillRect(x, y, img.width() * zoom, img.height() * zoom, Qt::Dense4Pattern);
        p.drawImage(QRect(x, y, img.width() * zoom, img.height() * zoom), img);
    };
    for (int i = 0; i < 6; ++i)
        put(510 + i * 145, 0, Pictures::Cell(i), 4);
    for (int i = 0; i < 3; ++i)
        put(510 + i * 250, 150, Pictures::Kind(i), 4);
    put(510, 360, Pictures::GlyphNewGame(), 6);
    put(720, 360, Pictures::GlyphContinue(), 6);
    for (int i = 1; i <= 5; ++i)
        put(510 + (i - 1) * 170, 470, Pictures::Cursor(i), 5);
    put(0, 510, Pictures::Icon(32), 6);
    put(200, 510, Pictures::Icon(256), 1);
    put(460, 640, Pictures::Icon(48), 2);
    const auto conv = Pictures::ConversionFrames();
    for (size_t i = 0; i < conv.size(); ++i)
        p.drawImage(QRect(int(i % 26) * 50, 780 + int(i / 26) * 50, 35, 35), conv[i]);
    const auto sel = Pictures::SelectionFrames();
    for (size_t i = 0; i < sel.size(); ++i)
        p.drawImage(QRect(int(i) * 39, 1060, 35, 35), sel[i]);
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: %s <resources folder> [--sheet <file.png>]\n", argv[0]);
        return 2;
    }
    if (args.size() >= 3 && args[1] == QLatin1String("--broken-clips"))
        return WriteBrokenClips(args[2]) ? 0 : 1;
    if (args.size() >= 3 && args[1] == QLatin1String("--other-encodings"))
        return WriteOtherEncodings(args[2]) ? 0 : 1;
    if (args.size() >= 3 && args[1] == QLatin1String("--short-clip"))
        return WriteShortClip(args[2]) ? 0 : 1;
    const QDir root(args[1]);
    if (args.size() >= 4 && args[2] == QLatin1String("--sheet"))
        return Sheet().save(args[3], "PNG") ? 0 : 1;

    bool ok = Save(root, "images/board.png", Pictures::Board());
    for (int i = 0; i < 6; ++i)
        ok &= Save(root, QStringLiteral("images/cell%1.png").arg(i), Pictures::Cell(i));
    for (int i = 0; i < 3; ++i)
        ok &= Save(root, QStringLiteral("images/kind%1.png").arg(i), Pictures::Kind(i));
    ok &= Save(root, "images/glyph_newgame.png", Pictures::GlyphNewGame());
    ok &= Save(root, "images/glyph_continue.png", Pictures::GlyphContinue());
    const char* cursors[] = {"CURSIMPL", "CURPLUS", "CURMINUS", "CURQEST", "CURNO"};
    for (int i = 0; i < 5; ++i)
        ok &= Save(root, QStringLiteral("cursors/%1.png").arg(QLatin1String(cursors[i])), Pictures::Cursor(i + 1));
    ok &= Save(root, "images/icon.png", Pictures::Icon(32));
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256})
        ok &= Save(root, QStringLiteral("icons/hicolor/%1x%1/apps/org.ovilane.Ovilane.png").arg(n), Pictures::Icon(n));

    QString error;
    if (!WriteClip(root.filePath("allColors.avi"), Pictures::ConversionFrames(), ConversionFps, error)) {
        std::fprintf(stderr, "allColors.avi: %s\n", qPrintable(error));
        ok = false;
    }
    if (!WriteClip(root.filePath("allSelected.avi"), Pictures::SelectionFrames(), SelectionFps, error)) {
        std::fprintf(stderr, "allSelected.avi: %s\n", qPrintable(error));
        ok = false;
    }
    return ok ? 0 : 1;
}
