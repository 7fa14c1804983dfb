#pragma once
// A bare window around the board: the canvas, the selection clip, the
// player display, the score panels, the statistics lines and the hint
// button, with the match, its advisor and the computer player, wired
// through the board's own start-up as in the main window, with a draw
// among tied moves that the test decides.

#include "BoardFixture.h"
#include "../ai/FixedRandom.h"

#include "AccessFactory.h"
#include "BoardCanvas.h"
#include "BoardClipsShown.h"
#include "BoardGeometry.h"
#include "BoardView.h"
#include "BoardWiring.h"
#include "ClipControl.h"
#include "ComputerPlayer.h"
#include "Match.h"
#include "MoveAdvisor.h"
#include "PlayersOutShown.h"
#include "QtTimers.h"
#include "Waits.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <vector>

// Player 1 (a person) can jump from (1, 1) to (3, 2), capturing a red piece
// at (2, 2) and a violet one at (4, 3).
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
    MoveAdvisor advisor{random};
    QtTimers timers;
    Match match{view, advisor, timers};  // tells the view below
    BoardView view{match, advisor};
    ComputerPlayer computer{match, timers};

    QWidget window;
    BoardCanvas* canvas = nullptr;
    ClipControl* selectionClip = nullptr;
    QLabel* turnPiece = nullptr;
    QLabel* ratedLine = nullptr;
    QLabel* tiesLine = nullptr;
    QPushButton* hintButton = nullptr;
    std::array<QLabel*, PlayerCount + 1> scoreLabels{};
    int settingsOpened = 0;

    // openClips: off, the clips wait until a selection or conversion needs them.
    explicit BoardHost(bool openClips = true)
    {
        InstallAccessFactory();
        window.resize(760, 520);
        canvas = new BoardCanvas(&window);
        canvas->setGeometry(0, 0, 500, 500);
        ratedLine = new QLabel(&window);
        ratedLine->move(512, 372);
        tiesLine = new QLabel(&window);
        tiesLine->move(512, 388);
        turnPiece = new QLabel(&window);
        turnPiece->setGeometry(600, 60, 121, 72);
        selectionClip = new ClipControl(&window);
        selectionClip->setGeometry(504, 36, 35, 35);
        for (int p = 1; p <= PlayerCount; ++p) {
            scoreLabels[p] = new QLabel(QStringLiteral("--"), &window);
            scoreLabels[p]->setGeometry(500 + 45 * p, 250, 45, 32);
        }
        hintButton = new QPushButton(QStringLiteral("Подсказка"), &window);
        hintButton->setGeometry(612, 332, 93, 37);
        // As in the window, the focus starts off the board: it would take
        // it, as the first stop of the chain, when the window activates.
        hintButton->setFocus();

        BoardWidgets widgets;
        widgets.window = &window;
        widgets.canvas = canvas;
        widgets.selectionClip = selectionClip;
        widgets.turnPiece = turnPiece;
        widgets.scoreLabels = scoreLabels;
        widgets.ratedLine = ratedLine;
        widgets.tiesLine = tiesLine;
        widgets.hintButton = hintButton;
        WireBoard(view, widgets);
        view.SetOpenSettings([this] { ++settingsOpened; });
        window.show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(&window, HangLimit);
        // As the main window does once it is up.
        if (openClips)
            view.Clips().Open();
    }

    // A game from the position, drawn, and its first turn counted; true once
    // the count has ended (the move handed over, the game over, or the
    // messages showing).
    bool Start(const BoardRows& rows, const char* kinds, int previous = 0)
    {
        match.Start(BoardFrom(rows), KindsFrom(kinds), previous);
        return QTest::qWaitFor(
            [this] { return match.State() != TurnState::Counting || PlayersOutShow(); }, HangLimit);
    }

    // The eight conversion clips on the window, in the order of the captures they play over.
    std::vector<ClipControl*> ConversionClips() const { return ::ConversionClips(window, selectionClip); }
    int ConversionsPlaying() const { return ::ConversionsPlaying(window, selectionClip); }
    // The names of the players out over the board, while the turn is counted.
    bool PlayersOutShow() const { return ::PlayersOutShow(match, view.Scene()); }

    QImage Grab() { return canvas->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Whether the suggestion's yellow ring is drawn over the cell, as it is
    // once its pulse has ticked. Only a cell without a yellow piece tells:
    // the cell's own picture holds no such yellow.
    bool RingDrawnAt(CellPoint c)
    {
        if (!c.OnBoard())
            return false;
        const QImage board = Grab();
        const qreal ratio = board.devicePixelRatio();
        const QRect cell = QRectF(QRectF(CellRect(c).ToQRect()).topLeft() * ratio,
                                  QRectF(CellRect(c).ToQRect()).size() * ratio).toAlignedRect();
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                if (board.valid(x, y) && board.pixel(x, y) == qRgb(255, 255, 0))
                    return true;
        return false;
    }

    // Where a press on the cell lands, in the middle of its drawn square.
    static QPoint Centre(CellPoint c) { return CellRect(c).ToQRect().center(); }
    // A real pointer move over the window, as the platform reports it.
    void MoveTo(QPoint p) { QTest::mouseMove(window.windowHandle(), canvas->mapTo(&window, p)); }
    // A real press through the window, so that whatever lies over the cell
    // (the selection clip) is part of the test.
    void Click(CellPoint c, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(window.windowHandle(), button, {}, canvas->mapTo(&window, Centre(c)));
    }
};
