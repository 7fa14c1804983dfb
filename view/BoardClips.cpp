#include "BoardClips.h"

#include "BoardCanvas.h"
#include "BoardGeometry.h"
#include "DialogFrame.h"
#include "MessageBoxIcon.h"
#include "MessageBoxButtons.h"
#include "ScaledArt.h"

#include <QMessageBox>

#include <algorithm>

namespace {
// The frames a clip must hold for every loop the game plays from it: the
// latest start and the six frames after it.
template <typename Starts>
constexpr int FramesNeeded(const Starts& starts)
{
    int last = 0;
    for (int first : starts)
        last = std::max(last, first + 6);
    return last;
}
constexpr int ConversionFramesNeeded = [] {
    int last = 0;
    for (const auto& row : ConversionFrames)
        last = std::max(last, FramesNeeded(row));
    return last;
}();
constexpr int SelectionFramesNeeded = FramesNeeded(SelectionFrames);

// A clip at rest stays shown, off the board and a single pixel, so that it
// covers nothing: shown and hidden at every move, it would tell a screen
// reader twice a move of a picture that says nothing.
void Park(ClipControl* clip)
{
    clip->move(-100, clip->y());
    clip->resize(1, 1);
}
}  // namespace

BoardClips::BoardClips(Match& match, BoardCanvas& canvas, QWidget& window, ClipControl& selectionClip, QObject* parent)
    : QObject(parent), match(match), canvas(canvas), window(window), selectionClip(selectionClip)
{
    for (int i = 0; i < 8; ++i) {
        auto* clip = new ClipControl(&window);
        conversionClips[i] = clip;
        clip->SetTransparent(true);
        // Presses and the cursor belong to the board underneath.
        clip->setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(clip, &ClipControl::Finished, this, [this, i] { ConversionEnded(i); });
        clip->move(-100, 0);
        clip->resize(CellSize, CellSize);
        clip->show();
    }
    selectionClip.SetTransparent(false);
    // A press on the selected piece reaches the board and selects it again.
    selectionClip.setAttribute(Qt::WA_TransparentForMouseEvents);
    Park(&selectionClip);
    selectionClip.show();
    connect(&canvas, &BoardCanvas::Zoomed, this, &BoardClips::Place);
}

BoardClips::~BoardClips()
{
    // A read in flight ends before the board it reports to goes.
    if (reading.valid())
        reading.wait();
}

// --- reading ---------------------------------------------------------------------

ClipControl::Read BoardClips::ReadClip(const QString& name, int framesNeeded, qreal scale)
{
    // The clip drawn for the screen's scale; should it be missing or
    // broken, the 1x clip scaled smoothly, which says nothing: only a
    // failure of the 1x clip is reported.
    if (scale > 1) {
        ClipControl::Read read = ClipControl::ReadClip(ScaledArtName(name, scale), framesNeeded, scale);
        if (read.error.isEmpty())
            return read;
    }
    return ClipControl::ReadClip(name, framesNeeded);
}

BoardClips::ClipReads BoardClips::ReadClips(qreal scale)
{
    ClipReads reads;
    reads.conversion = ReadClip(QStringLiteral("allColors.avi"), ConversionFramesNeeded, scale);
    reads.selection = ReadClip(QStringLiteral("allSelected.avi"), SelectionFramesNeeded, scale);
    // Every frame is decoded: FFmpeg is not needed again.
    ClipControl::UnloadDecoder();
    return reads;
}

void BoardClips::Open()
{
    if (opened)
        return;
    if (reading.valid()) {
        Take(reading.get());
        return;
    }
    clipScale = ClipScale(artScale);
    Take(ReadClips(clipScale));
}

void BoardClips::OpenInBackground()
{
    if (opened || reading.valid())
        return;
    clipScale = ClipScale(artScale);
    reading = std::async(std::launch::async, [this, scale = clipScale] {
        ClipReads reads = ReadClips(scale);
        QMetaObject::invokeMethod(this, &BoardClips::Read, Qt::QueuedConnection);
        return reads;
    });
}

void BoardClips::Read()
{
    // Unless a conversion took them first.
    if (!opened && reading.valid())
        Take(reading.get());
}

void BoardClips::Take(ClipReads reads)
{
    opened = true;
    // All eight conversion clips play one clip, decoded once.
    conversionClips[0]->Take(std::move(reads.conversion));
    for (int i = 1; i < 8; ++i)
        conversionClips[i]->ShareClip(*conversionClips[0]);
    if (selectionClip.Take(std::move(reads.selection)))
        selectionClip.SetRange(1, SelectionFramesNeeded);
    Park(&selectionClip);
    // The screen's scale changed while they were read.
    if (clipScale != ClipScale(artScale))
        QMetaObject::invokeMethod(this, &BoardClips::Reopen, Qt::QueuedConnection);
    // Reported only once both are settled: a message box runs events, and
    // whatever they start finds the clips as they will stay.
    if (!conversionClips[0]->IsOpen() && !conversionReported) {
        conversionReported = true;
        ReportError(conversionClips[0]->ErrorString());
    }
    // A piece selected while the clips were still closed starts its loop now.
    if (selected.IsCell())
        PlaySelectionLoop();
}

void BoardClips::ScaleChanged(qreal scale)
{
    artScale = scale;
    // Not while the board paints.
    QMetaObject::invokeMethod(this, &BoardClips::Reopen, Qt::QueuedConnection);
}

void BoardClips::Reopen()
{
    if (!opened || clipScale == ClipScale(artScale))
        return;
    // A conversion that plays finishes with the clip it started with.
    if (running > 0) {
        reopenPending = true;
        return;
    }
    reopenPending = false;
    opened = false;
    Open();
}

void BoardClips::ReportError(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ovilane"), text, QMessageBox::Ok, &window);
    GiveScaledIcon(box);
    DialogWithCloseOnly(box);
    WordButtons(box);
    box.exec();
}

// --- the selection loop ---------------------------------------------------------------

void BoardClips::ShowSelection(CellPoint cell)
{
    if (selected.IsCell()) {
        selectionClip.Stop();
        Park(&selectionClip);
    }
    selected = cell;
    if (!cell.IsCell())
        return;
    if (opened)
        PlaySelectionLoop();
    else if (!held)
        // Read from now on; the loop starts once they are open.
        OpenInBackground();
}

void BoardClips::PlaySelectionLoop()
{
    const int player = match.PlayerToMove();
    if (player >= 1 && player <= PlayerCount)
        selectionClip.SetRange(SelectionFrames[player], SelectionFrames[player] + 6);
    if (selectionClip.IsOpen()) {
        selectionClip.setGeometry(CellOnWindow(selected));
        selectionClip.SetActive(true);
    } else if (!selectionReported) {
        // Without its clip the piece is selected all the same, just not shown looping.
        selectionReported = true;
        ReportError(selectionClip.ErrorString());
    }
}

// --- conversions ----------------------------------------------------------------------

void BoardClips::StartConversions(const CellList& cells)
{
    Open();
    captures = cells;
    running = 0;
    const int mover = match.PlayerToMove();
    for (int i = 0; i < captures.size(); ++i) {
        const CellPoint p = captures[i];
        ClipControl* clip = conversionClips[i];
        const int first = ConversionFrames[match.Position().At(p)][mover];
        clip->setGeometry(CellOnWindow(p));
        // Held before the play starts, so that no end of play can come first.
        holds[i] = match.HoldCapture(i);
        ++running;
        if (clip->Play(first, first + 6, 1))
            continue;
        // No clip to play: the piece converts at once, so the turn still ends.
        --running;
        Park(clip);
        const Match::HoldId hold = holds[i];
        holds[i] = 0;
        match.Release(hold);
    }
}

void BoardClips::ConversionEnded(int index)
{
    ClipControl* clip = conversionClips[index];
    Park(clip);
    // A conversion of a move given up has nothing left to convert.
    const Match::HoldId hold = holds[index];
    if (hold == 0)
        return;
    holds[index] = 0;
    if (--running == 0 && reopenPending)
        QMetaObject::invokeMethod(this, &BoardClips::Reopen, Qt::QueuedConnection);
    match.Release(hold);
}

void BoardClips::StopConversions()
{
    for (int i = 0; i < 8; ++i) {
        conversionClips[i]->Stop();
        holds[i] = 0;
        Park(conversionClips[i]);
    }
    captures = {};
    running = 0;
}

// --- placing --------------------------------------------------------------------------

QRect BoardClips::CellOnWindow(CellPoint p) const
{
    return canvas.ToWidget(CellRect(p).ToQRect()).translated(canvas.pos());
}

void BoardClips::Place()
{
    if (selected.IsCell() && selectionClip.IsPlaying())
        selectionClip.setGeometry(CellOnWindow(selected));
    for (int i = 0; i < 8; ++i)
        if (holds[i] != 0 && conversionClips[i]->IsPlaying() && i < captures.size())
            conversionClips[i]->setGeometry(CellOnWindow(captures[i]));
}
