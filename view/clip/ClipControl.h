#pragma once
// A small widget that plays an AVI clip frame by frame, laid over a board
// cell. Every frame is decoded once when the clip is opened, so playing is
// nothing but a timer stepping through ready images.

#include <QImage>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <vector>

class ClipControl : public QWidget {
    Q_OBJECT
public:
    explicit ClipControl(QWidget* parent = nullptr);

    // Relative names are taken from the current directory. The decoder is a
    // module beside the program, loaded by the first Open; without it every
    // Open fails. A clip of fewer than framesNeeded frames is refused too.
    // A clip drawn for a screen of the given scale has frames of 35 pixels
    // times the scale (rounded), and only that size is taken. On failure
    // the control is left closed and ErrorString() says why.
    bool Open(const QString& fileName, int framesNeeded = 1, qreal scale = 1);

    // A clip read and made ready to show, or the reason it could not be.
    struct Read {
        QString fileName;
        QString error;  // "Cannot open AVI: ...", empty when read
        std::vector<QImage> frames;
        std::vector<QImage> keyedFrames;
        double frameRate = 0;
        qreal scale = 0;
    };
    // What Open does but for taking the result: safe on any thread, so that
    // loading the decoder and decoding every frame need not hold up the
    // screen. Reads of several threads take turns.
    static Read ReadClip(const QString& fileName, int framesNeeded = 1, qreal scale = 1);
    // Opens the clip read (or fails as its read did), as Open would.
    bool Take(Read read);
    // Unmaps the decoder module once every clip needed is open: the frames
    // are all decoded, and they stay. A later Open loads it again. Safe on
    // any thread.
    static void UnloadDecoder();
    // Takes over the clip that another control has opened, or its failure,
    // without reading the file again: the frames are shared, not copied.
    bool ShareClip(const ClipControl& other);
    bool IsOpen() const;
    // "Cannot open AVI: <file>: <reason>" after a failed Open or Play.
    QString ErrorString() const;
    int FrameCount() const;
    // The clip's playing speed, in frames per second (0 while closed).
    double FrameRate() const;

    // On: the clip's background colour (top-left pixel of frame 1) shows
    // the parent's window colour instead.
    void SetTransparent(bool on);
    bool Transparent() const;

    // Frames are counted from 1.
    void SetRange(int startFrame, int stopFrame);
    int StartFrame() const;
    int StopFrame() const;

    // Plays fromFrame..toFrame (which becomes the range) repetitions times;
    // 0 loops without end. Refused when the clip is closed or lacks a frame.
    bool Play(int fromFrame, int toFrame, int repetitions);
    // On: loops the range without end. Off: Stop().
    void SetActive(bool on);
    // Stops and shows the range's start frame; Finished is not emitted.
    void Stop();
    bool IsPlaying() const;
    // The frame shown, from 1 (0 while closed).
    int CurrentFrame() const;

    // The frame as decoded, from 1, its device pixel ratio the clip's
    // scale; a null image outside the clip.
    QImage Frame(int frame) const;
    // The scale of the screen the clip was drawn for (0 while closed).
    qreal Scale() const;

    QSize sizeHint() const override;

    int Tag = 0;

signals:
    // A play with a repetition count ran to its end: once per such play.
    void Finished();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Tick();
    void Show(int frame);
    bool Ready();
    // The clip was drawn for this screen's scale and the control's size.
    bool DrawnOneToOne() const;

    QString fileName;
    QString error;
    std::vector<QImage> frames;        // opaque, as decoded
    std::vector<QImage> keyedFrames;   // background colour made transparent
    double frameRate = 0;
    qreal scale = 0;
    bool transparent = false;
    int startFrame = 1;
    int stopFrame = 1;
    int current = 0;
    int repetitionsLeft = 0;           // of the running play; 0 = endless
    bool playing = false;
    QTimer timer;
};
