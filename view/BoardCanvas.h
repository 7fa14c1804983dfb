#pragma once
// The board's widget. It keeps its own canvas: drawing "at once" goes
// into the canvas and schedules an update of that rectangle; a full repaint
// rebuilds the canvas (board picture and every cell), wiping text over it.
// The board is drawn in its own pixels (500 x 500); in a window smaller
// than the design it shows zoomed, drawn at the zoomed device pixels.

#include <QImage>
#include <QWidget>

#include <functional>

class BoardCanvas : public QWidget {
    Q_OBJECT
public:
    explicit BoardCanvas(QWidget* parent = nullptr);

    // Draws the whole board into the canvas; set by the owner.
    std::function<void(QPainter&)> OnRebuild;

    // The zoom at which the board shows: the widget is the canvas's size
    // times it. 1 unless the window is smaller than its design.
    void SetZoom(qreal zoom);
    qreal Zoom() const { return zoom; }
    // The device pixels of the canvas per board pixel: the screen's ratio
    // times the zoom, and at least 1 (a painter draws nothing smaller than
    // at ratio 1; below it the canvas shows scaled down smoothly). The art
    // is drawn for this ratio.
    qreal CanvasRatio() const;
    // The board's size in its own pixels.
    QSize CanvasSize() const;
    // Board pixels to the widget's, each edge on the nearest pixel, and a
    // point of the widget to the board pixel under it.
    QRect ToWidget(const QRect& board) const;
    QPoint ToBoard(QPointF widget) const;

    // The canvas, at CanvasRatio(), in board pixels.
    QImage& Canvas();
    // Lays the image (of the canvas's format and pixel ratio) into the
    // canvas with its top left at a logical point, and updates only the
    // pixels that it changes.
    void PutImage(QPoint at, const QImage& image);
    // Marks the whole board for a rebuild at the next paint.
    void RequestRebuild();
    // Rebuilds now if a rebuild is pending.
    void FlushRebuild();

    // Keys the board acts on while it has the focus; true when handled.
    std::function<bool(int key, Qt::KeyboardModifiers modifiers)> OnKey;
    // The cell that the keys act on, framed over the canvas while the box
    // has the focus; never drawn into the canvas itself.
    void SetFocusFrame(const QRect& cell);
    // The area the frame around a cell covers, in logical pixels.
    static QRect FocusFrameArea(const QRect& cell);

signals:
    // A press of any button, and the pointer's moves, at board pixels.
    void Pressed(QPoint at);
    void PointerMoved(QPoint at);
    // The zoom changed: what lies over a cell moves with it.
    void Zoomed();
    // The box took the focus (by Tab, Shift+Tab or otherwise) or lost it.
    void FocusTaken(Qt::FocusReason reason);
    void FocusLost();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void EnsureCanvas();
    void Rebuild();
    void DrawFocusFrame(QPainter& painter) const;
    QRect FocusFrameShown() const;

    QImage canvas;
    bool rebuildPending = true;
    qreal zoom = 1;
    QRect focusFrame;
};
