#pragma once
// The title bar of a dialog shown inside the game's window: the dialog's
// title and a close box, drawn by the style in the desktop's palette as it
// draws the bar of a window inside a window. A drag of the bar asks for the
// dialog to follow the pointer; the close box closes it as Esc does.

#include <QWidget>

class QToolButton;

class DialogTitleBar : public QWidget {
    Q_OBJECT
public:
    explicit DialogTitleBar(QWidget* dialog);

    // The bar's height in the style of the dialog.
    static int HeightFor(const QWidget& dialog);

    QToolButton* CloseButton() const { return closeButton; }

signals:
    // The pointer dragged the bar: the dialog's top left corner wanted, in
    // its parent's coordinates.
    void MoveRequested(QPoint topLeft);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool Active() const;

    QWidget& dialog;
    QToolButton* closeButton;
    QPoint grip;  // where the bar was pressed, in the dialog
    bool dragging = false;
};
