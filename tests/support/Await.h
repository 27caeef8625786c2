#pragma once

#include "platform/core/Task.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

namespace Testing {

/// Runs the event loop until `isDone()`. Fails rather than hang.
template <class Condition>
void RunEventsUntil(Condition isDone)
{
    const QDeadlineTimer deadline(std::chrono::minutes(2));
    while (!isDone()) {
        if (deadline.hasExpired())
            throw std::runtime_error("What the test waits for did not happen.");
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::usleep(100);
    }
}

/// The task's value or error, with the event loop running meanwhile.
template <class T>
T Await(const Platform::Task<T>& task)
{
    RunEventsUntil([&] { return task.isFinished(); });
    return Platform::Result(task);
}

} // namespace Testing
