#pragma once
// A bare window around the board view: the paint box, the selection clip,
// the player display, the score panels, the statistics lines and the hint
// button, wired through the board's own start-up as in the main window, with
// a draw among tied moves that the test decides.

#include "BoardFixture.h"
#include "../ai/FixedRandom.h"

#include "BoardView.h"
#include "BoardWiring.h"
#include "ClipControl.h"
#include "PaintBox.h"
#include "Waits.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

// Player 1 (human) can jump from (1, 1) to (3, 2), capturing a red piece at
// (2, 2) and a violet one at (4, 3).
inline const BoardRows Capture{
    "1.........",
    ".2........",
    "...3......",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "..........",
    "...3.....2",
};

struct BoardHost {
    FixedRandom random;
    MoveEvaluator evaluator{random};
    BoardView view{game, evaluator};  // holds a reference to the game below
    Game game{view};

    QWidget window;
    PaintBox* pb = nullptr;
    ClipControl* selAVI = nullptr;
    QLabel* image2 = nullptr;
    QLabel* label4 = nullptr;
    QLabel* label5 = nullptr;
    QPushButton* button2 = nullptr;
    std::array<QLabel*, PlayerCount + 1> panels{};
    int settingsOpened = 0;

    // openClips: off, the clips wait until a selection or conversion needs them.
    explicit BoardHost(bool openClips = true)
    {
        window.resize(760, 520);
        pb = new PaintBox(&window);
        pb->setGeometry(0, 0, 500, 500);
        label4 = new QLabel(&window);
        label4->move(512, 372);
        label5 = new QLabel(&window);
        label5->move(512, 388);
        image2 = new QLabel(&window);
        image2->setGeometry(600, 60, 121, 72);
        selAVI = new ClipControl(&window);
        selAVI->setGeometry(504, 36, 35, 35);
        for (int p = 1; p <= PlayerCount; ++p) {
            panels[p] = new QLabel(QStringLiteral("--"), &window);
            panels[p]->setGeometry(500 + 45 * p, 250, 45, 32);
        }
        button2 = new QPushButton(QStringLiteral("Подсказка"), &window);
        button2->setGeometry(612, 332, 93, 37);
        // As in the window, the focus starts off the board: it would take
        // it, as the first stop of the chain, when the window activates.
        button2->setFocus();

        BoardWidgets widgets;
        widgets.Window = &window;
        widgets.PB = pb;
        widgets.SelAVI = selAVI;
        widgets.Image2 = image2;
        widgets.ScorePanels = panels;
        widgets.Label4 = label4;
        widgets.Label5 = label5;
        widgets.Button2 = button2;
        game.SetDefaults();
        WireBoard(view, widgets);
        view.OpenSettings = [this] { ++settingsOpened; };
        window.show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&window, HangLimit);
        // As the main window does once it is up.
        if (openClips)
            view.OpenClips();
    }

    // A position as LoadPosition makes it, drawn on the board.
    void Setup(const BoardRows& rows, const char* kinds, int previous = 0)
    {
        LoadPosition(game, rows, kinds, previous);
        view.RepaintBoard();
    }

    // Runs the turn that hands the move over, as the end of a move would;
    // without messages it ends once the pending events are dispatched.
    void Start()
    {
        game.NextTurn();
        [[maybe_unused]] const bool ended =
            QTest::qWaitFor([this] { return !view.TurnEndTimer.isActive(); }, HangLimit);
    }

    QImage Grab() { return pb->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // Where a press on the cell lands, in the middle of its drawn square.
    static QPoint Centre(CellPoint c) { return CellRect(c).ToQRect().center(); }
    // A real pointer move over the window, as the platform reports it.
    void MoveTo(QPoint p) { QTest::mouseMove(window.windowHandle(), pb->mapTo(&window, p)); }
    // A real press through the window, so that whatever lies over the cell
    // (the selection clip) is part of the test.
    void Click(CellPoint c, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(window.windowHandle(), button, {}, pb->mapTo(&window, Centre(c)));
    }
};
