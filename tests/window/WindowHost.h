#pragma once
// The real main window with its settings dialog, shown and past the first
// hand-over, with a crafted position put on it and presses made through the
// window as a user makes them.

#include "BoardFixture.h"

#include "PaintBox.h"
#include "Unit1.h"
#include "Unit2.h"

#include <QTest>

struct WindowHost {
    TForm1 form;
    TForm2 dialog;
    bool started = false;

    explicit WindowHost(RandomSource* random = nullptr)
        : form(random), dialog(form.game, form.CellImages(), &form)
    {
        form.SetSettingsDialog(&dialog);
        form.show();
        form.activateWindow();
        started = QTest::qWaitFor([this] { return form.board.AwaitsMove(); }, 5000);
    }

    // The position, drawn, and the turn that hands its move over.
    void Setup(const BoardRows& rows, const char* kinds, int previous = 0)
    {
        form.board.DiscardPendingMove();
        LoadPosition(form.game, rows, kinds, previous);
        form.board.RepaintBoard();
        form.game.NextTurn();
    }

    QPoint At(CellPoint c) const { return form.PB->mapTo(&form, CellRect(c).ToQRect().center()); }
    void Click(CellPoint c) { QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, At(c)); }
};
