/*
 * Queues an action for the application object's thread. Even a call from that thread returns
 * before the action has run.
 */
#include "platform/ui/CoreDispatcher.h"

#include "platform/core/Task.h"

#include <QCoreApplication>

namespace Platform {

Task<> CoreDispatcher::RunAsync(std::function<void()> action) const
{
    const TaskSource<> source;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [source, action = std::move(action)] { source.CompleteWith(action); },
        Qt::QueuedConnection);
    return source.Task();
}

} // namespace Platform
