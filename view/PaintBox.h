#pragma once
// The board's paint box. It keeps its own canvas: drawing "at once" goes
// into the canvas and schedules an update of that rectangle; a full repaint
// rebuilds the canvas (board picture and every cell), wiping text over it.

#include <QImage>
#include <QWidget>

#include <functional>

class PaintBox : public QWidget {
    Q_OBJECT
public:
    explicit PaintBox(QWidget* parent = nullptr);

    // Draws the whole board into the canvas; set by the owner.
    std::function<void(QPainter&)> OnRebuild;

    // The canvas, at the widget's device pixel ratio, in logical pixels.
    QImage& Canvas();
    // Lays the image (of the canvas's format and pixel ratio) into the
    // canvas with its top left at a logical point, and updates only the
    // pixels that it changes.
    void PutImage(QPoint at, const QImage& image);
    // Marks the whole board for a rebuild at the next paint.
    void RequestRebuild();
    // Rebuilds now if a rebuild is pending.
    void FlushRebuild();
    bool RebuildPending() const { return rebuildPending; }

    // Keys the board acts on while it has the focus; true when handled.
    std::function<bool(int key, Qt::KeyboardModifiers modifiers)> OnKey;
    // The cell that the keys act on, framed over the canvas while the box
    // has the focus; never drawn into the canvas itself.
    void SetFocusFrame(const QRect& cell);
    // The area the frame around a cell covers, in logical pixels.
    static QRect FocusFrameArea(const QRect& cell);

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseMove(Qt::KeyboardModifiers shift, int x, int y);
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

    QImage canvas;
    bool rebuildPending = true;
    QRect focusFrame;
};
