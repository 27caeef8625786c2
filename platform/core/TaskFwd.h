#pragma once

template <class T>
class QFuture;

namespace Platform {

/// Work that finishes later with a value or an error. Headers include this file; code that starts or awaits a task
/// includes Task.h.
template <class T = void>
using Task = QFuture<T>;

} // namespace Platform
