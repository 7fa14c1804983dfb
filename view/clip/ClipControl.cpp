#include "ClipControl.h"

#include "ChangedPixels.h"
#include "ClipModuleLoader.h"

#include <QPainter>

#include <cmath>
#include <mutex>

namespace {
// The decoder module is loaded, used and unloaded by one thread at a time.
std::mutex decoderInUse;
}

ClipControl::ClipControl(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A coarse timer wakes on round times, as the board's ring does: where
    // a frame and a ring tick fall together, one paint shows both.
    connect(&timer, &QTimer::timeout, this, &ClipControl::Tick);
}

namespace {
QString OpenError(const QString& fileName, const QString& reason)
{
    return QStringLiteral("Cannot open AVI: %1: %2").arg(fileName, reason);
}
}  // namespace

bool ClipControl::Open(const QString& name, int framesNeeded, qreal clipScale)
{
    return Take(ReadClip(name, framesNeeded, clipScale));
}

ClipControl::Read ClipControl::ReadClip(const QString& name, int framesNeeded, qreal clipScale)
{
    Read read;
    read.fileName = name;
    DecodedClip clip;
    QString reason;
    {
        const std::lock_guard<std::mutex> lock(decoderInUse);
        const LoadClipFileEntry load = LoadDecoderModule(reason);
        const int side = qRound(ClipLimits{}.width * clipScale);
        if (!load || !load(name, QSize(side, side), clip, reason)) {
            // Made here, while the module is mapped: its reason may be a
            // literal inside it.
            read.error = OpenError(name, reason);
            return read;
        }
    }
    if (int(clip.frames.size()) < framesNeeded) {
        read.error = OpenError(
            name, QStringLiteral("the clip has %1 frames, %2 are needed").arg(clip.frames.size()).arg(framesNeeded));
        return read;
    }
    read.frames = std::move(clip.frames);
    read.frameRate = clip.frameRate;
    read.scale = clipScale;
    for (QImage& f : read.frames)
        f.setDevicePixelRatio(clipScale);

    // The background colour is the top-left pixel of the first frame.
    const QRgb key = read.frames.front().pixel(0, 0);
    read.keyedFrames.reserve(read.frames.size());
    for (const QImage& f : read.frames) {
        // Premultiplied, as the screen takes it: no conversion at each paint.
        QImage keyed = f.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        keyed.setDevicePixelRatio(clipScale);
        for (int y = 0; y < keyed.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(y));
            for (int x = 0; x < keyed.width(); ++x)
                if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF))
                    line[x] = 0;
        }
        read.keyedFrames.push_back(std::move(keyed));
    }
    return read;
}

bool ClipControl::Take(Read read)
{
    timer.stop();
    playing = false;
    current = 0;
    fileName = read.fileName;
    error = read.error;
    frames = std::move(read.frames);
    keyedFrames = std::move(read.keyedFrames);
    frameRate = read.frameRate;
    scale = read.scale;
    if (!read.error.isEmpty() || frames.empty()) {
        frames.clear();
        keyedFrames.clear();
        frameRate = 0;
        scale = 0;
        update();
        return false;
    }
    return Ready();
}

void ClipControl::UnloadDecoder()
{
    const std::lock_guard<std::mutex> lock(decoderInUse);
    UnloadDecoderModule();
}

bool ClipControl::ShareClip(const ClipControl& other)
{
    timer.stop();
    playing = false;
    current = 0;
    fileName = other.fileName;
    error = other.error;
    frames = other.frames;
    keyedFrames = other.keyedFrames;
    frameRate = other.frameRate;
    scale = other.scale;
    if (!IsOpen()) {
        update();
        return false;
    }
    return Ready();
}

// The clip's frames are in place: play at its speed, over the whole clip.
bool ClipControl::Ready()
{
    timer.setInterval(std::max(1, int(std::lround(1000.0 / frameRate))));
    startFrame = 1;
    stopFrame = FrameCount();
    Show(1);
    return true;
}

bool ClipControl::IsOpen() const { return !frames.empty(); }
QString ClipControl::ErrorString() const { return error; }
int ClipControl::FrameCount() const { return int(frames.size()); }
qreal ClipControl::Scale() const { return scale; }
double ClipControl::FrameRate() const { return frameRate; }

void ClipControl::SetTransparent(bool on)
{
    if (transparent == on)
        return;
    transparent = on;
    update();
}

bool ClipControl::Transparent() const { return transparent; }

void ClipControl::SetRange(int start, int stop)
{
    startFrame = start;
    stopFrame = stop;
    if (!playing && start >= 1 && start <= FrameCount())
        Show(start);
}

int ClipControl::StartFrame() const { return startFrame; }
int ClipControl::StopFrame() const { return stopFrame; }

bool ClipControl::Play(int from, int to, int repetitions)
{
    if (!IsOpen()) {
        if (error.isEmpty())
            error = QStringLiteral("Cannot open AVI: %1: no clip is open").arg(fileName);
        return false;
    }
    if (from < 1 || to > FrameCount() || from > to || repetitions < 0) {
        error = QStringLiteral("Cannot open AVI: %1: cannot play frames %2 to %3 %4 times, the clip has %5 frames")
                    .arg(fileName).arg(from).arg(to).arg(repetitions).arg(FrameCount());
        return false;
    }
    error.clear();
    startFrame = from;
    stopFrame = to;
    repetitionsLeft = repetitions;
    playing = true;
    Show(from);
    timer.start();
    return true;
}

void ClipControl::SetActive(bool on)
{
    if (on)
        Play(startFrame, stopFrame, 0);
    else
        Stop();
}

void ClipControl::Stop()
{
    timer.stop();
    playing = false;
    if (startFrame >= 1 && startFrame <= FrameCount())
        Show(startFrame);
}

bool ClipControl::IsPlaying() const { return playing; }
int ClipControl::CurrentFrame() const { return current; }

QImage ClipControl::Frame(int frame) const
{
    if (frame < 1 || frame > FrameCount())
        return {};
    return frames[size_t(frame - 1)];
}

QSize ClipControl::sizeHint() const
{
    return IsOpen() ? frames.front().deviceIndependentSize().toSize() : QSize(35, 35);
}

bool ClipControl::DrawnOneToOne() const
{
    return scale == devicePixelRatioF() && size() == sizeHint();
}

// Each frame stays for one interval; after the last frame of the range has
// had its interval, the play starts over or ends.
void ClipControl::Tick()
{
    if (!playing)
        return;
    if (current < stopFrame) {
        Show(current + 1);
        return;
    }
    if (repetitionsLeft == 0 || --repetitionsLeft > 0) {
        Show(startFrame);
        return;
    }
    timer.stop();
    playing = false;
    emit Finished();
}

void ClipControl::Show(int frame)
{
    if (frame == current)
        return;
    const int before = current;
    current = frame;
    if (before < 1 || before > FrameCount() || frame < 1 || frame > FrameCount()
        || !DrawnOneToOne()) {  // scaled: every pixel may change
        update();
        return;
    }
    // Only the pixels in which the two frames differ are painted again.
    const auto& shown = transparent ? keyedFrames : frames;
    const QRect changed = ChangedRect(shown[size_t(before - 1)], shown[size_t(frame - 1)]);
    if (!changed.isEmpty())
        update(LogicalRect(changed, scale));
}

void ClipControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect target = rect();
    const QColor background = parentWidget() ? parentWidget()->palette().color(QPalette::Window)
                                              : palette().color(QPalette::Window);
    if (current < 1 || current > FrameCount()) {
        painter.fillRect(target, background);
        return;
    }
    const QImage& frame = (transparent ? keyedFrames : frames)[size_t(current - 1)];
    if (transparent)
        painter.fillRect(target, background);
    // A clip drawn for this screen's scale goes on pixel for pixel; any
    // other is scaled smoothly to the control.
    if (DrawnOneToOne()) {
        painter.drawImage(QPointF(0, 0), frame);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(target), frame);
    }
}
