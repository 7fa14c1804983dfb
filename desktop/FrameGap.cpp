#include "FrameGap.h"

#include "Platform.h"
#include "QtFaults.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

constexpr int GuardMs = 500;

class FrameGap : public QObject {
public:
    FrameGap(QWindow& window, std::function<void()> then) : QObject(&window), then(std::move(then))
    {
        window.installEventFilter(this);
        QTimer::singleShot(GuardMs, this, [this] { Run(); });
        window.requestUpdate();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Before the window paints for this request, so before it commits
        // the next frame.
        if (event->type() == QEvent::UpdateRequest)
            Run();
        return false;
    }

private:
    void Run()
    {
        if (!then)
            return;
        const std::function<void()> run = std::move(then);
        then = nullptr;
        deleteLater();
        run();
    }

    std::function<void()> then;
};

// Holds the widget's close requests while it waits for the gap, and lets
// its own close through unasked once the gap has come.
class CloseAtGap : public QObject {
public:
    explicit CloseAtGap(QWidget& window) : QObject(&window), window(&window)
    {
        window.installEventFilter(this);
        AtNextFrameGap(*window.windowHandle(), [this] {
            gapCame = true;
            if (this->window)
                this->window->close();
            deleteLater();
        });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != window || event->type() != QEvent::Close)
            return false;
        // Taken here: the window's own close handler (and its question) never sees it.
        event->setAccepted(gapCame);
        return true;
    }

private:
    QPointer<QWidget> window;
    bool gapCame = false;
};

}  // namespace

bool CloseBetweenFrames(QWidget& window)
{
    if (!OnWayland() || !FreesFrameCallbackTwice() || !window.windowHandle())
        return false;
    new CloseAtGap(window);
    return true;
}

void AtNextFrameGap(QWindow& window, std::function<void()> then)
{
    new FrameGap(window, std::move(then));
}
