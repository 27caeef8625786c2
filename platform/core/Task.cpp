#include "platform/core/Task.h"

#include <QAbstractEventDispatcher>
#include <QException>
#include <QFutureWatcher>
#include <QTimer>

namespace Platform {
namespace {

/// Owns what still waits on this thread, so that it is released when the thread's event loop goes.
QObject* EventLoopOfThisThread()
{
    QObject* loop = QAbstractEventDispatcher::instance();
    if (!loop)
        throw InvalidOperationError("This thread has no event loop to continue on.");
    return loop;
}

} // namespace

void Detail::WaitAndRethrow(Task<> task)
{
    try {
        task.waitForFinished();
    } catch (const QUnhandledException& wrapper) {
        std::rethrow_exception(wrapper.exception());
    }
    if (task.isCanceled())
        throw InvalidOperationError("The operation was abandoned.");
}

void Detail::WhenFinished(Task<> task, Lifetime::Token owner, std::function<void()> action)
{
    auto* watcher = new QFutureWatcher<void>(EventLoopOfThisThread());
    QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                     [watcher, owner = std::move(owner), action = std::move(action)]() mutable {
                         watcher->deleteLater();
                         // Taken out, so that what it captured is released now and not with the watcher.
                         const auto once = std::exchange(action, nullptr);
                         if (!owner.expired())
                             ReportingErrors(once);
                     });
    watcher->setFuture(task);
}

Task<> Delay(std::chrono::milliseconds duration)
{
    const TaskSource<> source;
    auto* timer = new QTimer(EventLoopOfThisThread());
    timer->setSingleShot(true);
    timer->callOnTimeout([timer, source] {
        timer->deleteLater();
        source.CompleteWith([] {});
    });
    timer->start(duration);
    return source.Task();
}

} // namespace Platform
