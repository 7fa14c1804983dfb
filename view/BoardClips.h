#pragma once
// The board's clips: the selection loop over the selected piece and a
// conversion clip over each captured piece, which holds the match's turn
// until it has played. Both clips are read once, by a worker thread once
// the first board shows, or at once when a conversion needs them first.

#include "ClipControl.h"
#include "Match.h"

#include <QObject>

#include <array>
#include <future>

class BoardCanvas;

// First frame of the seven that turn a piece of the victim [row] into the
// attacker's colour [column]; the pair s, s + 6 shares one stretch of the clip.
inline constexpr std::array<std::array<uint8_t, 6>, 6> ConversionFrames{{
    {0, 0, 0, 0, 0, 0},
    {0, 0, 7, 79, 66, 53},
    {0, 1, 0, 40, 27, 14},
    {0, 85, 46, 0, 124, 111},
    {0, 72, 33, 118, 0, 98},
    {0, 59, 20, 105, 92, 0},
}};

// First frame of each player's selection loop; the loop is seven frames long.
inline constexpr std::array<int, 6> SelectionFrames{0, 1, 8, 29, 22, 15};

class BoardClips : public QObject {
    Q_OBJECT
public:
    // The conversion clips are made as children of window, over the board.
    BoardClips(Match& match, BoardCanvas& canvas, QWidget& window, ClipControl& selectionClip,
               QObject* parent = nullptr);
    ~BoardClips() override;

    // Opens both clips, once, at once; a failure is reported, and the game
    // goes on without that clip. A read in flight is waited for.
    void Open();
    // Has both clips read by a worker thread (loading the decoder with its
    // libraries and decoding every frame off the screen's thread) and
    // opens them once read. A selection that comes first asks for it too,
    // unless told that the window will ask once its first board shows.
    void OpenInBackground();
    void HoldUntilOpened() { held = true; }
    // The art changed its scale: the clips are read again for it, once no
    // conversion plays.
    void ScaleChanged(qreal artScale);

    // The selection loop over the selected piece of the player to move, or none.
    void ShowSelection(CellPoint cell);
    // A conversion clip over each capture of the move just made, each
    // holding the turn until it ends; a capture without a clip converts at once.
    void StartConversions(const CellList& captures);
    // Every conversion of a move given up stops, converting nothing.
    void StopConversions();
    // The board's zoom changed: what plays moves with its cell.
    void Place();

private:
    struct ClipReads {
        ClipControl::Read conversion;
        ClipControl::Read selection;
    };
    // Both clips for a scale, then the decoder unloaded: on any thread.
    static ClipControl::Read ReadClip(const QString& name, int framesNeeded, qreal scale);
    static ClipReads ReadClips(qreal scale);
    void Take(ClipReads reads);
    void Read();
    void Reopen();
    void PlaySelectionLoop();
    void ConversionEnded(int index);
    void ReportError(const QString& text);
    // Where a cell lies in the window, at the board's zoom.
    QRect CellOnWindow(CellPoint p) const;

    Match& match;
    BoardCanvas& canvas;
    QWidget& window;
    ClipControl& selectionClip;
    std::array<ClipControl*, 8> conversionClips{};
    std::array<Match::HoldId, 8> holds{};  // 0: the clip converts nothing
    CellList captures;
    CellPoint selected;
    int running = 0;
    bool opened = false;
    bool held = false;
    std::future<ClipReads> reading;  // valid while a read is in flight
    qreal artScale = 1;
    qreal clipScale = 0;  // of the clips opened
    bool reopenPending = false;
    bool conversionReported = false;
    bool selectionReported = false;
};
