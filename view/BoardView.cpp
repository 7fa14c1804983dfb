#include "BoardView.h"

#include "ClipControl.h"
#include "Cursors.h"
#include "DialogFrame.h"
#include "MessageBoxIcon.h"
#include "PaintBox.h"
#include "RussianButtons.h"
#include "ScaledArt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {
QColor FromColorRef(uint32_t color)
{
    // Colours are kept as $00BBGGRR.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

QString ScoreText(int32_t value)
{
    return value > 0 ? QString::asprintf("%.2d", value) : QStringLiteral("--");
}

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

// Where a logical point of the board falls on the canvas: on the nearest
// device pixel, as PaintBox::PutImage lays it.
QPointF OnDevicePixel(int x, int y, qreal ratio)
{
    return QPointF(qRound(x * ratio) / ratio, qRound(y * ratio) / ratio);
}

// Draws a picture over a logical rectangle: pixel for pixel where it was
// drawn for the painter's ratio, else scaled smoothly.
void DrawArt(QPainter& painter, const QRectF& target, const QPixmap& art)
{
    if (art.devicePixelRatio() == painter.device()->devicePixelRatioF()) {
        painter.drawPixmap(target.topLeft(), art);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(target, art, QRectF(art.rect()));
    painter.restore();
}

// A clip at rest stays shown, off the board and a single pixel, so that it
// covers nothing: shown and hidden at every move, it would tell a screen
// reader twice a move of a picture that says nothing.
void Park(ClipControl* clip)
{
    clip->move(-100, clip->y());
    clip->resize(1, 1);
}
}  // namespace

BoardView::BoardView(Game& game, MoveEvaluator& evaluator, QObject* parent)
    : QObject(parent), game(game), evaluator(evaluator)
{
    SelToTimer.setInterval(50);
    Timer1.setInterval(100);
    WaitTimer.setInterval(500);
    Timer2.setInterval(2000);
    // A coarse timer may fire up to 5 % early: the computer's half second and
    // the messages' two seconds are never cut short.
    WaitTimer.setTimerType(Qt::PreciseTimer);
    Timer2.setTimerType(Qt::PreciseTimer);
    connect(&SelToTimer, &QTimer::timeout, this, &BoardView::SelToTimerTimer);
    connect(&Timer1, &QTimer::timeout, this, &BoardView::Timer1Timer);
    connect(&WaitTimer, &QTimer::timeout, this, &BoardView::WaitTimerTimer);
    connect(&Timer2, &QTimer::timeout, this, &BoardView::Timer2Timer);
    // A zero-delay timer fires after the events already pending.
    TurnEndTimer.setSingleShot(true);
    TurnEndTimer.setInterval(0);
    connect(&TurnEndTimer, &QTimer::timeout, this, [this] { this->game.FinishTurn(); });
}

BoardView::~BoardView()
{
    // A read in flight ends before the board it reports to goes.
    if (clipsReading.valid())
        clipsReading.wait();
}

void BoardView::Attach(const BoardWidgets& widgets)
{
    SetWidgets(widgets);
    LoadArt(w.PB->CanvasRatio());
    CreateCellBitmap();
    CreateAnimators();
    PrepareSelectionClip();
}

void BoardView::SetWidgets(const BoardWidgets& widgets)
{
    w = widgets;
    w.PB->OnRebuild = [this](QPainter& painter) {
        // The board is rebuilt whenever its screen's ratio changes.
        const qreal ratio = painter.device()->devicePixelRatioF();
        if (ArtScale(ratio) != artScale)
            ScreenScaleChanged(ratio);
        if (boardPicture.isNull())
            boardPicture = LoadScaledArt(QStringLiteral(":/images/board.png"), artScale);
        DrawArt(painter, QRectF(0, 0, BoardPixels, BoardPixels), boardPicture);
        PBPaint(painter);
    };
    w.PB->setCursor(Qt::PointingHandCursor);
    KeepCursorInside(*w.PB);
    connect(w.PB, &PaintBox::MouseDown, this, &BoardView::PBMouseDown);
    connect(w.PB, &PaintBox::MouseMove, this, &BoardView::PBMouseMove);
    connect(w.PB, &PaintBox::Zoomed, this, &BoardView::PlaceClips);
    connect(w.Button2, &QPushButton::clicked, this, &BoardView::Button2Click);
    AttachKeys();
}

void BoardView::LoadArt(qreal ratio)
{
    artScale = ArtScale(ratio);
    for (int v = 0; v <= PlayerCount; ++v)
        IL[v] = LoadScaledArt(QStringLiteral(":/images/cell%1.png").arg(v), ratio);
    // The board picture, by far the largest, at the next rebuild: at the
    // start a worker still reads it while the window is built and shown.
    boardPicture = QPixmap();
    composedCells.clear();

    // The cursors are the screen's, whatever the board's zoom.
    const qreal screenRatio = w.PB ? w.PB->devicePixelRatioF() : ratio;
    static const char* const names[] = {"", "CURSIMPL", "CURPLUS", "CURMINUS", "CURQEST", "CURNO"};
    for (int i = 1; i <= 5; ++i) {
        const QPixmap art =
            LoadScaledArt(QStringLiteral(":/cursors/%1.png").arg(QLatin1String(names[i])), screenRatio);
        // Every cursor points with its fingertip at logical 6, 0.
        cursors[i] = CursorFor(art, QPoint(6, 0));
    }
}

void BoardView::ScreenScaleChanged(qreal ratio)
{
    const std::array<QCursor, 6> before = cursors;
    LoadArt(ratio);
    // What shows a picture of the old scale takes the new one.
    if (shownPlayer >= 0)
        w.Image2->setPixmap(IL[shownPlayer]);
    const QCursor shown = w.PB->cursor();
    if (shown.shape() == Qt::BitmapCursor)
        for (int i = 1; i <= 5; ++i)
            if (before[i].pixmap().cacheKey() == shown.pixmap().cacheKey())
                w.PB->setCursor(cursors[i]);
    // The clips are read again for the new scale, but not while the board paints.
    QMetaObject::invokeMethod(this, &BoardView::ReopenClips, Qt::QueuedConnection);
}

void BoardView::ReopenClips()
{
    if (!clipsOpened || clipScale == ClipScale(artScale))
        return;
    // A conversion that plays finishes with the clip it started with.
    if (RunningConversions > 0) {
        reopenClipsPending = true;
        return;
    }
    reopenClipsPending = false;
    clipsOpened = false;
    OpenClips();
}

ClipControl::Read BoardView::ReadClip(const QString& name, int framesNeeded, qreal scale)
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

BoardView::ClipReads BoardView::ReadClips(qreal scale)
{
    ClipReads reads;
    reads.conversion = ReadClip(QStringLiteral("allColors.avi"), ConversionFramesNeeded, scale);
    reads.selection = ReadClip(QStringLiteral("allSelected.avi"), SelectionFramesNeeded, scale);
    // Every frame is decoded: FFmpeg is not needed again.
    ClipControl::UnloadDecoder();
    return reads;
}

void BoardView::CreateCellBitmap(QSize device)
{
    const qreal ratio = w.PB ? w.PB->CanvasRatio() : 1.0;
    if (device.isEmpty())
        device = QSize(CellSize, CellSize) * ratio;
    cellBitmap = QImage(device, QImage::Format_RGB16);
    cellBitmap.setDevicePixelRatio(ratio);
    cellBitmap.fill(Qt::black);
}

void BoardView::CreateAnimators()
{
    for (int i = 1; i <= 8; ++i) {
        auto* animator = new ClipControl(w.Window);
        animators[i] = animator;
        animator->SetTransparent(true);
        // Presses and the cursor belong to the board underneath.
        animator->setAttribute(Qt::WA_TransparentForMouseEvents);
        connect(animator, &ClipControl::Finished, this, [this, animator] { AnimateStop(animator); });
        animator->move(-100, 0);
        animator->resize(CellSize, CellSize);
        animator->show();
    }
}

void BoardView::PrepareSelectionClip()
{
    w.SelAVI->SetTransparent(false);
    // A press on the selected piece reaches the board and selects it again.
    w.SelAVI->setAttribute(Qt::WA_TransparentForMouseEvents);
    Park(w.SelAVI);
    w.SelAVI->show();
}

void BoardView::OpenClips()
{
    if (clipsOpened)
        return;
    // A read in flight is waited for rather than made twice.
    if (clipsReading.valid()) {
        TakeClips(clipsReading.get());
        return;
    }
    clipScale = ClipScale(artScale);
    TakeClips(ReadClips(clipScale));
}

void BoardView::OpenClipsInBackground()
{
    if (clipsOpened || clipsReading.valid())
        return;
    clipScale = ClipScale(artScale);
    clipsReading = std::async(std::launch::async, [this, scale = clipScale] {
        ClipReads reads = ReadClips(scale);
        QMetaObject::invokeMethod(this, &BoardView::ClipsRead, Qt::QueuedConnection);
        return reads;
    });
}

void BoardView::ClipsRead()
{
    // Unless a conversion took them first.
    if (!clipsOpened && clipsReading.valid())
        TakeClips(clipsReading.get());
}

void BoardView::TakeClips(ClipReads reads)
{
    clipsOpened = true;
    // All eight animators play one clip, decoded once.
    if (animators[1]) {
        animators[1]->Take(std::move(reads.conversion));
        for (int i = 2; i <= 8; ++i)
            animators[i]->ShareClip(*animators[1]);
    }
    if (w.SelAVI->Take(std::move(reads.selection)))
        w.SelAVI->SetRange(1, SelectionFramesNeeded);
    Park(w.SelAVI);
    // The screen's scale changed while they were read.
    if (clipScale != ClipScale(artScale))
        QMetaObject::invokeMethod(this, &BoardView::ReopenClips, Qt::QueuedConnection);
    // Reported only once both are settled: a message box runs events, and
    // whatever they start finds the clips as they will stay.
    if (animators[1] && !animators[1]->IsOpen() && !conversionClipReported) {
        conversionClipReported = true;
        ReportClipError(animators[1]->ErrorString());
    }
    // A piece selected while the clips were still closed starts its loop now.
    if (HasSelection)
        PlaySelectionLoop();
}

void BoardView::ReportClipError(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Ovilane"), text, QMessageBox::Ok, w.Window);
    GiveScaledIcon(box);
    DialogWithCloseOnly(box);
    SetRussianButtonTexts(box);
    box.exec();
}

// --- drawing ----------------------------------------------------------------

const QImage& BoardView::ComposedCell(int32_t x, int32_t y, uint8_t value)
{
    const qreal ratio = w.PB ? w.PB->CanvasRatio() : 1.0;
    const uint8_t shown = value <= PlayerCount ? value : 0;
    const int32_t radius = Marked == CellPoint{x, y} && RingRadius > 0 ? RingRadius : 0;
    // The device pixels of the cell's rectangle, its edges on the nearest
    // ones: at 1.75x a cell is 61 or 62 pixels wide and high, and no cell
    // covers a pixel of the rod beside it that its rectangle does not. Its
    // picture is drawn for where it lies, so that it covers them exactly.
    const CellRectangle r = CellRect(x, y);
    const QPoint corner(qRound(r.Left * ratio), qRound(r.Top * ratio));
    const QSize device(qRound(r.Right * ratio) - corner.x(), qRound(r.Bottom * ratio) - corner.y());
    const QImage art = LoadCellArt(shown, ratio, QPoint(r.Left, r.Top));
    QImage& composed = composedCells[{art.cacheKey(), radius}];
    if (!composed.isNull() && composed.size() == device)
        return composed;
    if (cellBitmap.size() != device || cellBitmap.devicePixelRatio() != ratio)
        CreateCellBitmap(device);
    // Wholly painted before the picture goes over it: should the picture
    // fall short of the rectangle, no pixel shows what memory held.
    cellBitmap.fill(QColor(0, 104, 0));
    {
        QPainter cell(&cellBitmap);
        if (art.devicePixelRatio() == ratio) {
            cell.drawImage(QPoint(0, 0), art);
        } else {
            cell.setRenderHint(QPainter::SmoothPixmapTransform);
            cell.drawImage(QRectF(0, 0, CellSize, CellSize), art);
        }
        if (radius > 0) {
            // A two-pixel ring whose outermost pixels lie radius pixels from
            // the middle pixel (17, 17); the piece shows through. It keeps
            // to the board's device grid as the picture does.
            cell.translate((r.Left * ratio - corner.x()) / ratio, (r.Top * ratio - corner.y()) / ratio);
            const qreal c = CellSize / 2 + 0.5;
            cell.setPen(QPen(QColor(0xFF, 0xFF, 0x00), 2));
            cell.setBrush(Qt::NoBrush);
            cell.drawEllipse(QPointF(c, c), radius - 0.5, radius - 0.5);
        }
    }
    // Converted as the canvas would convert it.
    composed = cellBitmap.convertToFormat(QImage::Format_RGB32);
    return composed;
}

void BoardView::ComposeCell(QPainter& painter, int32_t x, int32_t y, uint8_t value)
{
    const CellRectangle r = CellRect(x, y);
    painter.drawImage(OnDevicePixel(r.Left, r.Top, painter.device()->devicePixelRatioF()), ComposedCell(x, y, value));
}

void BoardView::DrawCell(int32_t x, int32_t y, uint8_t value)
{
    PutCell(x, y, value);
    emit Shown();
}

void BoardView::PutCell(int32_t x, int32_t y, uint8_t value)
{
    if (!w.PB)
        return;
    const CellRectangle r = CellRect(x, y);
    w.PB->PutImage(QPoint(r.Left, r.Top), ComposedCell(x, y, value));
}

void BoardView::PBPaint(QPainter& painter)
{
    for (int32_t y = 1; y <= BoardSize; ++y)
        for (int32_t x = 1; x <= BoardSize; ++x)
            ComposeCell(painter, x, y, game.GetCell(x, y));
}

void BoardView::RepaintBoard()
{
    if (w.PB)
        w.PB->RequestRebuild();
    Banner.clear();
    emit Shown();
}

void BoardView::MarkTarget(CellPoint p)
{
    if (Marked.x > 0) {
        RingRadius = 0;
        SelToTimer.stop();
        DrawCell(Marked.x, Marked.y, game.GetCell(Marked));
    }
    if (p.IsCell()) {
        // The new ring first shows at the next tick.
        Marked = p;
        RingRadius = 5;
        RingStep = 2;
        SelToTimer.start();
        emit Shown();
    }
}

void BoardView::SelToTimerTimer()
{
    // A tick of the ring changes nothing that is told: the ring shows from
    // its mark to its removal.
    PutCell(Marked.x, Marked.y, game.GetCell(Marked));
    RingRadius += RingStep;
    if (RingRadius > 11 || RingRadius < 5)
        RingStep = -RingStep;
}

// --- selection and conversions ----------------------------------------------

void BoardView::SelectPiece(CellPoint p)
{
    if (Selected.x > 0) {
        w.SelAVI->Stop();
        Park(w.SelAVI);
    }
    emit Shown();
    if (!p.IsCell()) {
        HasSelection = false;
        return;
    }
    Selected = p;
    game.FindTargets(p);
    HasSelection = true;
    if (clipsOpened)
        PlaySelectionLoop();
    else if (!clipsHeld)
        // Read from now on; the loop starts once they are open.
        OpenClipsInBackground();
}

void BoardView::PlaySelectionLoop()
{
    const int player = game.CurrentPlayer;
    if (player >= 1 && player <= PlayerCount)
        w.SelAVI->SetRange(SelectionFrames[player], SelectionFrames[player] + 6);
    if (w.SelAVI->IsOpen()) {
        w.SelAVI->setGeometry(CellOnWindow(Selected));
        w.SelAVI->SetActive(true);
    } else if (!selectionClipReported) {
        // Without its clip the piece is selected all the same, just not shown looping.
        selectionClipReported = true;
        ReportClipError(w.SelAVI->ErrorString());
    }
}

void BoardView::CaptureAround(CellPoint t)
{
    OpenClips();
    captured = game.CollectCaptures(t);
    RunningConversions = 0;
    const auto mover = static_cast<uint8_t>(game.CurrentPlayer);
    for (int32_t i = 1; i <= captured.Count; ++i) {
        const CellPoint p = captured.Points[i];
        ClipControl* animator = animators[i];
        const int first = ConversionFrames[game.GetCell(p)][mover];
        if (animator) {
            animator->setGeometry(CellOnWindow(p));
            animator->Tag = i;
            // Counted before the play starts, so that no end of play can come first.
            ++RunningConversions;
            if (animator->Play(first, first + 6, 1))
                continue;
            --RunningConversions;
            animator->Tag = 0;
            Park(animator);
        }
        // No clip to play: the piece converts at once, so the turn still ends.
        game.SetCell(p, mover);
    }
    Timer1.start();
}

QRect BoardView::CellOnWindow(CellPoint p) const
{
    return w.PB->ToWidget(CellRect(p).ToQRect()).translated(w.PB->pos());
}

void BoardView::PlaceClips()
{
    if (HasSelection && w.SelAVI->IsPlaying())
        w.SelAVI->setGeometry(CellOnWindow(Selected));
    for (ClipControl* animator : animators)
        if (animator && animator->IsPlaying() && animator->Tag >= 1 && animator->Tag <= captured.Count)
            animator->setGeometry(CellOnWindow(captured.Points[animator->Tag]));
}

void BoardView::AnimateStop(QObject* sender)
{
    auto* animator = qobject_cast<ClipControl*>(sender);
    if (!animator)
        return;
    Park(animator);
    const int i = animator->Tag;
    // A conversion of a discarded move has nothing left to convert.
    if (i < 1 || i > captured.Count || RunningConversions <= 0)
        return;
    game.SetCell(captured.Points[i], static_cast<uint8_t>(game.CurrentPlayer));
    if (--RunningConversions == 0 && reopenClipsPending)
        QMetaObject::invokeMethod(this, &BoardView::ReopenClips, Qt::QueuedConnection);
}

void BoardView::Timer1Timer()
{
    if (RunningConversions != 0)
        return;
    Timer1.stop();
    game.NextTurn();
}

void BoardView::DiscardPendingMove()
{
    for (ClipControl* animator : animators)
        if (animator) {
            animator->Stop();
            animator->Tag = 0;
            Park(animator);
        }
    captured.Count = 0;
    RunningConversions = 0;
    moveHandedOver = false;
    Timer1.stop();
    WaitTimer.stop();
    Timer2.stop();
    TurnEndTimer.stop();
    SelectPiece(NoCell);
    MarkTarget(NoCell);
}

void BoardView::PlayersChanged()
{
    if (!moveHandedOver)
        return;
    const PlayerKind kind = game.Players[game.CurrentPlayer].Kind;
    if (kind == pkOut)
        PassTurn();
    else if (kind == pkHuman && WaitTimer.isActive())
        HandOver();
}

// --- the hand-over, hints and automatic moves --------------------------------

void BoardView::PrepareMove()
{
    SelectPiece(NoCell);
    MarkTarget(NoCell);
    evaluator.ChooseMove(game);
    w.Label4->setText(QString::fromStdString(evaluator.RatedText));
    w.Label4->adjustSize();
    w.Label5->setText(QString::fromStdString(evaluator.TiesText));
    w.Label5->adjustSize();

    if (!evaluator.BestFrom.IsCell()) {
        // Possible only when the settings dialog changed the players since
        // the count: nothing to suggest.
        PassTurn();
        return;
    }
    SelectPiece(evaluator.BestFrom);
    MarkTarget(evaluator.BestTo);
    HandOver();
}

void BoardView::HandOver()
{
    moveHandedOver = true;
    if (game.Players[game.CurrentPlayer].Kind == pkComputer) {
        w.Button2->setEnabled(false);
        w.PB->setCursor(Qt::WaitCursor);
        WaitTimer.start();
    } else {
        w.PB->setCursor(cursors[1]);
        w.Button2->setEnabled(true);
        WaitTimer.stop();
    }
    emit HandedOver(game.CurrentPlayer);
}

void BoardView::PassTurn()
{
    moveHandedOver = false;
    emit Shown();
    WaitTimer.stop();
    SelectPiece(NoCell);
    MarkTarget(NoCell);
    w.Button2->setEnabled(false);
    w.PB->setCursor(Qt::WaitCursor);
    Timer1.start();
}

void BoardView::Button2Click()
{
    // Only the move handed over has hints: none while a move converts, while
    // messages show (the suggestion belongs to a turn that has ended), during
    // a computer's wait or after the end.
    if (!AwaitsMove() || evaluator.CandidateCount < 1)
        return;
    SelectPiece(NoCell);
    MarkTarget(NoCell);
    evaluator.NextHint();
    SelectPiece(evaluator.BestFrom);
    MarkTarget(evaluator.BestTo);
}

void BoardView::WaitTimerTimer()
{
    // The move waits while the settings dialog is open.
    if (game.DialogOpen)
        return;
    WaitTimer.stop();
    const CellRectangle r = CellRect(evaluator.BestTo);
    PBMouseDown(Qt::LeftButton, Qt::NoModifier, r.Left + 10, r.Top + 10);
    // Should the suggestion no longer be playable, the turn still passes on.
    if (moveHandedOver)
        PassTurn();
}

// --- mouse ------------------------------------------------------------------

void BoardView::PBMouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int32_t X, int32_t Y)
{
    if (game.GameOver) {
        if (OpenSettings)
            OpenSettings();
        return;
    }
    // From a move until the next hand-over no press may select a piece or
    // start a second move.
    if (!AwaitsMove())
        return;
    const CellPoint c = PointToCell(X, Y);
    if (!c.IsCell())
        return;
    const uint8_t v = game.GetCell(c);
    if (v == game.CurrentPlayer) {
        MarkTarget(NoCell);
        SelectPiece(c);
        return;
    }
    if (!HasSelection || v != 0)
        return;
    MarkTarget(NoCell);
    const int kind = game.TargetKind(c);
    if (kind != 1 && kind != 2)
        return;
    const CellPoint from = Selected;
    lastMove = {game.CurrentPlayer, from, c, kind, 0};
    moveHandedOver = false;
    SelectPiece(NoCell);
    game.ApplyMove(from, c, kind);
    emit MoveMade(game.CurrentPlayer);
    CaptureAround(c);
}

PlayedMove BoardView::LastMove() const
{
    PlayedMove move = lastMove;
    move.Taken = captured.Count;
    return move;
}

void BoardView::PBMouseMove(Qt::KeyboardModifiers, int32_t X, int32_t Y)
{
    if (WaitTimer.isActive() || Timer2.isActive())
        return;
    const int player = game.CurrentPlayer;
    if (player < 1 || player > PlayerCount || game.Players[player].Kind != pkHuman)
        return;
    if (game.GameOver) {
        w.PB->setCursor(cursors[1]);
        return;
    }
    const CellPoint c = PointToCell(X, Y);
    int slot = 5;
    if (c.IsCell()) {
        const uint8_t v = game.GetCell(c);
        if (v == player)
            slot = 4;
        else if (v == 0 && HasSelection) {
            const int kind = game.TargetKind(c);
            slot = kind == 1 ? 2 : kind == 2 ? 3 : 5;
        }
    }
    w.PB->setCursor(cursors[slot]);
}

// --- panels and banners -------------------------------------------------------

void BoardView::ShowScore(int player, int32_t value)
{
    if (QLabel* panel = w.ScorePanels[player])
        panel->setText(ScoreText(value));
    emit Shown();
}

void BoardView::ShowCurrentPlayer(int player)
{
    shownPlayer = player;
    w.Image2->setPixmap(IL[player]);
    SelectPiece(NoCell);
    emit Shown();
}

QFont BoardView::BannerFont(int points) const
{
    // Point sizes are meant at 96 pixels per inch.
    QFont font = w.PB->font();
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(true);
    return font;
}

void BoardView::DrawBanner(QPainter& painter, int x, int y, const QString& text, const QColor& color)
{
    // A black copy two pixels below and right is the shadow.
    const int ascent = painter.fontMetrics().ascent();
    painter.setPen(Qt::black);
    painter.drawText(x, y + ascent, text);
    painter.setPen(color);
    painter.drawText(x - 2, y - 2 + ascent, text);
}

void BoardView::ShowMessages(const std::vector<std::string>& lines)
{
    // A repaint asked for earlier must not wipe the lines drawn now.
    w.PB->FlushRebuild();
    const int width = w.PB->CanvasSize().width();
    const int height = w.PB->CanvasSize().height();
    {
        QPainter painter(&w.PB->Canvas());
        painter.setFont(BannerFont(32));
        const QFontMetrics fm = painter.fontMetrics();
        // Every line counts 30 pixels after it, the last one too.
        const int total = static_cast<int>(lines.size()) * (fm.height() + 30);
        int y = height / 2 - total / 2;
        for (const std::string& line : lines) {
            const QString text = QString::fromStdString(line);
            const int x = width / 2 - fm.horizontalAdvance(text) / 2;
            DrawBanner(painter, x, y, text, Qt::white);
            y += fm.height() + 30;
            Banner << text;
        }
    }
    w.PB->update();
    Timer2.start();
    emit Shown();
}

void BoardView::WaitForTurnEnd()
{
    // With messages, their end finishes the turn.
    if (!Timer2.isActive())
        TurnEndTimer.start();
}

void BoardView::Timer2Timer()
{
    Timer2.stop();
    RepaintBoard();
    game.RemoveBlockedPieces();
    game.FinishTurn();
}

void BoardView::EndGame()
{
    w.PB->setCursor(Qt::ArrowCursor);
    emit Shown();
}

void BoardView::ShowNoWinner()
{
    EndGame();
}

void BoardView::ShowWinner(const std::string& title, const std::string& name, uint32_t color)
{
    EndGame();
    w.PB->FlushRebuild();
    const int width = w.PB->CanvasSize().width();
    const int height = w.PB->CanvasSize().height();
    {
        QPainter painter(&w.PB->Canvas());
        painter.setFont(BannerFont(64));
        const QString titleText = QString::fromStdString(title);
        const int h = painter.fontMetrics().height();
        int y = height / 3 - h / 2;
        int x = width / 2 - painter.fontMetrics().horizontalAdvance(titleText) / 2;
        DrawBanner(painter, x, y, titleText, QApplication::palette().color(QPalette::Button));

        y += h + 20;
        painter.setFont(BannerFont(54));
        const QString nameText = QString::fromStdString(name);
        x = width / 2 - painter.fontMetrics().horizontalAdvance(nameText) / 2;
        DrawBanner(painter, x, y, nameText, FromColorRef(color));
        Banner = QStringList{titleText, nameText};
    }
    w.PB->update();
    emit Shown();
}
