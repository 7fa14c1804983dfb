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

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseMove(Qt::KeyboardModifiers shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void EnsureCanvas();
    void Rebuild();

    QImage canvas;
    bool rebuildPending = true;
};
