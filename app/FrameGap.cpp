/*
 * An event filter owned by the window waits for its update request, with a timer as fallback;
 * whichever comes first runs the callback.
 */
#include "FrameGap.h"

#include <QEvent>
#include <QTimer>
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
        // The event goes on, so the window still paints.
        return false;
    }

private:
    void Run()
    {
        if (!then)
            return;
        // Emptied before the call, so the second trigger, or one arriving while the callback runs,
        // finds nothing to do.
        const std::function<void()> run = std::move(then);
        then = nullptr;
        deleteLater();
        run();
    }

    std::function<void()> then;
};

}  // namespace

void AtNextFrameGap(QWindow& window, std::function<void()> then)
{
    new FrameGap(window, std::move(then));
}
