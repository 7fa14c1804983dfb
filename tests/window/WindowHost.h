#pragma once
// The real main window with its settings dialog, shown and past the first
// hand-over, with a crafted position put on it and presses made through the
// window as a user makes them.

#include "BoardFixture.h"

#include "MainWindow.h"
#include "AccessFactory.h"
#include "BoardCanvas.h"
#include "BoardGeometry.h"
#include "SettingsDialog.h"
#include "Waits.h"

#include <QMouseEvent>
#include <QStringList>
#include <QTest>

// Every warning Qt prints while the test runs, but the offscreen platform's
// own that it cannot size a fixed dialog's frame.
inline QStringList& QtWarnings()
{
    static QStringList warnings;
    return warnings;
}

inline void RecordQtWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg && !text.contains(QLatin1String("propagateSizeHints")))
        QtWarnings() << text;
}

// A press and its release, queued behind whatever events are pending.
inline void PostPress(QWidget* target, QPointF at)
{
    const QPointF global = target->mapToGlobal(at);
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

struct WindowHost {
    // As the program does before its first window.
    struct AccessInstalled {
        AccessInstalled() { InstallAccessFactory(); }
    } accessInstalled;
    MainWindow form;
    SettingsDialog dialog;
    bool started = false;

    explicit WindowHost(RandomSource* random = nullptr)
        : form(random), dialog(form.match, form.CellImages(), &form)
    {
        form.SetSettingsDialog(&dialog);
        form.show();
        form.activateWindow();
        started = QTest::qWaitFor([this] { return form.match.AwaitsPersonMove(); }, HangLimit);
    }

    // A game from the position, and the turn that hands its move over.
    void Setup(const BoardRows& rows, const char* kinds, int previous = 0)
    {
        form.match.Start(BoardFrom(rows), KindsFrom(kinds), previous);
    }

    QPoint At(CellPoint c) const { return form.boardCanvas->mapTo(&form, CellRect(c).ToQRect().center()); }
    void Click(CellPoint c) { QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, At(c)); }
};
