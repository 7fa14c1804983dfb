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

// All pictures on one page, for looking at them: the boards at their own
// sizes, then a band for each scale with every picture at one zoom per
// scale, so that 1x, 1.5x and 2x show side by side at the same size.
QImage Sheet()
{
    QImage sheet(2290, 2520, QImage::Format_RGB32);
    sheet.fill(qRgb(200, 200, 200));
    QPainter p(&sheet);
    int left = 0;
    for (double scale : Pictures::Scales) {
        const QImage board = Pictures::Board(scale);
        p.drawImage(left, 0, board);
        left += board.width() + 20;
    }
    auto put = [&](int x, int y, const QImage& img, double zoom) {
        const QRect r(x, y, qRound(img.width() * zoom), qRound(img.height() * zoom));
        p.fillRect(r, Qt::Dense4Pattern);
        p.drawImage(r, img);
    };
    for (size_t band = 0; band < Pictures::Scales.size(); ++band) {
        const double scale = Pictures::Scales[band];
        const int top = 1020 + int(band) * 420;
        const double zoom = 4 / scale;
        p.drawText(0, top + 12, QStringLiteral("%1x").arg(scale));
        for (int i = 0; i < 6; ++i)
            put(40 + i * 150, top, Pictures::Cell(i, scale), zoom);
        for (int i = 0; i < 3; ++i)
            put(940 + i * 250, top, Pictures::Kind(i, scale), zoom);
        put(40, top + 210, Pictures::GlyphNewGame(scale), 1.5 * zoom);
        put(250, top + 210, Pictures::GlyphContinue(scale), 1.5 * zoom);
        for (int i = 0; i < 3; ++i)
            put(1800 + i * 150, top, Pictures::MessageIcon(i, scale), zoom);
        for (int i = 1; i <= 5; ++i)
            put(460 + (i - 1) * 140, top + 210, Pictures::Cursor(i, scale), zoom);
        const auto conv = Pictures::ConversionFrames(scale);
        const auto sel = Pictures::SelectionFrames(scale);
        for (size_t i = 0; i < 13; ++i)
            p.drawImage(1180 + int(i) * 82, top + 210, conv[i]);
        for (size_t i = 0; i < 7; ++i)
            p.drawImage(1180 + int(i) * 82, top + 300, sel[i]);
    }
    put(0, 2280, Pictures::Icon(32), 6);
    put(220, 2260, Pictures::Icon(256), 1);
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

    bool ok = true;
    for (double scale : Pictures::Scales)
        for (const QString& name : Pictures::Names())
            ok &= Save(root, Pictures::ScaledName(name, scale), Pictures::Draw(name, scale));
    ok &= Save(root, "images/icon.png", Pictures::Icon(32));
    for (int n : {16, 22, 24, 32, 48, 64, 128, 256})
        ok &= Save(root, QStringLiteral("icons/hicolor/%1x%1/apps/org.ovilane.Ovilane.png").arg(n), Pictures::Icon(n));

    // The same clips for each scale, frame for frame, beside the 1x files.
    QString error;
    for (double scale : Pictures::Scales) {
        const QString colours = Pictures::ScaledName("allColors.avi", scale);
        if (!WriteClip(root.filePath(colours), Pictures::ConversionFrames(scale), ConversionFps, error)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(colours), qPrintable(error));
            ok = false;
        }
        const QString selected = Pictures::ScaledName("allSelected.avi", scale);
        if (!WriteClip(root.filePath(selected), Pictures::SelectionFrames(scale), SelectionFps, error)) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(selected), qPrintable(error));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
