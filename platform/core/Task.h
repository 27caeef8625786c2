#pragma once

#include "platform/core/Errors.h"
#include "platform/core/Lifetime.h"
#include "platform/core/TaskFwd.h"

#include <QFuture>
#include <QPromise>
#include <QtConcurrentRun>

#include <chrono>
#include <functional>
#include <memory>
#include <type_traits>

namespace Platform {

/// The completing end of a task. Copies share the task; when the last goes without completing it, it is abandoned.
template <class T = void>
class TaskSource {
public:
    TaskSource() { _promise->start(); }

    Platform::Task<T> Task() const { return _promise->future(); }

    /// Runs `work` now, and completes the task with its result or its error.
    template <class Work>
    void CompleteWith(Work&& work) const
    {
        try {
            if constexpr (std::is_void_v<T>)
                work();
            else
                _promise->addResult(T(work()));
        } catch (...) {
            _promise->setException(std::current_exception());
        }
        _promise->finish();
    }

private:
    std::shared_ptr<QPromise<T>> _promise = std::make_shared<QPromise<T>>();
};

namespace Detail {

/// Blocks until the task has finished, and raises its error as it was thrown.
void WaitAndRethrow(Task<> task);

/// Calls `action` from this thread's event loop once the task has finished, unless `owner` has expired by then.
void WhenFinished(Task<> task, Lifetime::Token owner, std::function<void()> action);

} // namespace Detail

/// Starts `work` on a pool thread.
template <class Work>
auto Run(Work work)
{
    return QtConcurrent::run(std::move(work));
}

/// Runs `work` now, and returns a finished task that holds its result or its error.
template <class Work>
auto RunNow(Work&& work)
{
    const TaskSource<std::invoke_result_t<Work>> source;
    source.CompleteWith(work);
    return source.Task();
}

/// The task's value or its error; blocks until there is one. The UI thread uses it on finished tasks only.
template <class T>
T Result(const Task<T>& task)
{
    Detail::WaitAndRethrow(Task<>(task));
    if constexpr (!std::is_void_v<T>)
        return task.result();
}

/// Continues on the calling thread, from its event loop, once `task` has finished, whether or not it succeeded.
/// `continuation` receives the finished task and asks for its `Result`. It is dropped if `owner` is gone by then.
template <class T, class Continuation>
auto Then(const Task<T>& task, const Lifetime& owner, Continuation continuation)
{
    const TaskSource<std::invoke_result_t<Continuation&, const Task<T>&>> source;
    Detail::WhenFinished(Task<>(task), owner.Watch(),
                         [=]() mutable { source.CompleteWith([&] { return continuation(task); }); });
    return source.Task();
}

/// `Then` for the last step of a command: an error that leaves `continuation` goes to `ReportError`.
template <class T, class Continuation>
void Finally(const Task<T>& task, const Lifetime& owner, Continuation continuation)
{
    Detail::WhenFinished(Task<>(task), owner.Watch(), [=]() mutable { continuation(task); });
}

/// Finishes after `duration`, without holding a thread. The calling thread needs an event loop.
Task<> Delay(std::chrono::milliseconds duration);

} // namespace Platform
