/*
 * Spreads the calls of one function over the calling thread and idle pool threads, which all draw
 * indices from one atomic counter until it reaches the count. The loop object lives on the
 * caller's stack, so `Run` returns or rethrows only after each borrowed thread has reported back.
 */
#include "platform/core/Parallel.h"

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>

namespace Platform {
namespace {

/// The caller works too and borrows only threads that are idle. `QtConcurrent::blockingMap` queues its work instead,
/// and waits for ever when every pool thread is inside such a loop.
class ParallelLoop {
public:
    ParallelLoop(std::size_t count, const std::function<void(std::size_t)>& body) : _count(count), _body(body) {}

    void Run()
    {
        QThreadPool& pool = *QThreadPool::globalInstance();
        const std::size_t threads = std::min<std::size_t>(_count, pool.maxThreadCount());
        std::size_t borrowed = 0;
        // The caller counts as one of the threads: with 8 items and a limit of 4, at most 3 are
        // borrowed.
        while (borrowed + 1 < threads && pool.tryStart([this] { WorkAndReturnThread(); }))
            ++borrowed;
        Work();

        std::unique_lock lock(_mutex);
        _threadReturned.wait(lock, [&] { return _returnedThreads == borrowed; });
        if (_error)
            std::rethrow_exception(_error);
    }

private:
    void Work()
    {
        for (std::size_t index = _next++; index < _count; index = _next++) {
            try {
                _body(index);
            } catch (...) {
                const std::lock_guard lock(_mutex);
                // A failure does not stop the loop, so a lower index may still fail later: if 7
                // fails before 3, the error of 3 replaces it.
                if (!_error || index < _indexOfError) {
                    _error = std::current_exception();
                    _indexOfError = index;
                }
            }
        }
    }

    void WorkAndReturnThread()
    {
        Work();
        const std::lock_guard lock(_mutex);
        ++_returnedThreads;
        // Notifying under the lock keeps the caller from waking and destroying the condition
        // variable during this call.
        _threadReturned.notify_one();
    }

    const std::size_t _count;
    const std::function<void(std::size_t)>& _body;
    std::atomic<std::size_t> _next = 0;

    std::mutex _mutex;
    std::condition_variable _threadReturned;
    std::size_t _returnedThreads = 0;
    std::exception_ptr _error;
    std::size_t _indexOfError = 0;
};

} // namespace

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& body)
{
    ParallelLoop(count, body).Run();
}

} // namespace Platform
