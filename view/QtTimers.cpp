#include "QtTimers.h"

#include <QTimer>

namespace {
class QtTimer : public Timer {
public:
    QtTimer(std::function<void()> action, bool repeating, bool precise)
    {
        timer.setSingleShot(!repeating);
        timer.setTimerType(precise ? Qt::PreciseTimer : Qt::CoarseTimer);
        QObject::connect(&timer, &QTimer::timeout, std::move(action));
    }
    void Start(int ms) override { timer.start(ms); }
    void Stop() override { timer.stop(); }
    bool IsActive() const override { return timer.isActive(); }

private:
    QTimer timer;
};
}  // namespace

std::unique_ptr<Timer> QtTimers::MakeTimer(std::function<void()> action, bool repeating, bool precise)
{
    return std::make_unique<QtTimer>(std::move(action), repeating, precise);
}
