#pragma once
// The board by keys, while it has the focus: the arrows move the focus cell
// (no wrap), Enter or Space press it as a click does, and the hint key goes
// to the suggestion, then steps through the others as "Подсказка" does.

#include <QObject>

class BoardCanvas;
class BoardScene;

class BoardKeys : public QObject {
    Q_OBJECT
public:
    BoardKeys(BoardScene& scene, BoardCanvas& canvas, QObject* parent = nullptr);

    // True when the key was the board's.
    bool KeyDown(int key, Qt::KeyboardModifiers modifiers);
    // The physical key of "П" on a Russian layout, G on a Latin one.
    static bool IsHintKey(int key);

private:
    void HintKey();

    BoardScene& scene;
    BoardCanvas& canvas;
};
