/*
 * Turns a stored exception into text for the user and hands it to one process-wide reporter, or to
 * standard error while none is set.
 */
#include "platform/core/Errors.h"

#include <iostream>
#include <new>
#include <utility>

namespace Platform {
namespace {

ErrorReporter currentReporter;

} // namespace

std::string Describe(std::exception_ptr error)
{
    try {
        // Rethrowing recovers the exception's type, so `error` must not be null. The handlers go
        // from derived to base; otherwise an `ArgumentError` would lose its parameter name.
        std::rethrow_exception(error);
    } catch (const ArgumentError& e) {
        return e.ParamName().empty() ? e.what() : e.what() + (" (" + e.ParamName() + ")");
    } catch (const std::bad_alloc&) {
        return "There is not enough memory.";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error.";
    }
}

ErrorReporter SetErrorReporter(ErrorReporter reporter)
{
    return std::exchange(currentReporter, std::move(reporter));
}

void ReportError(std::exception_ptr error)
{
    if (currentReporter)
        currentReporter(Describe(error));
    else
        std::cerr << Describe(error) << '\n';
}

} // namespace Platform
