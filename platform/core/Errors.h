#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <string>

namespace Platform {

/// The base of every error that Kelvor raises. `what()` is fit to show to the user.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value that an operation cannot work with.
class ArgumentError : public Error {
public:
    explicit ArgumentError(const std::string& message, std::string paramName = {})
        : Error(message), _paramName(std::move(paramName))
    {}

    /// The parameter, or the item within it, that is at fault; may be empty.
    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

struct ArgumentNullError : ArgumentError {
    explicit ArgumentNullError(std::string paramName = {})
        : ArgumentError("Value cannot be null.", std::move(paramName))
    {}
};

/// Text that does not have the expected form.
struct FormatError : Error {
    using Error::Error;
};

/// A number too large for its type.
struct OverflowError : Error {
    using Error::Error;
};

/// An index or key that a collection does not hold.
struct LookupError : Error {
    using Error::Error;
};

/// A file could not be read or written.
struct IOError : Error {
    using Error::Error;
};

/// The system refused access to a file.
struct AccessError : Error {
    using Error::Error;
};

struct InvalidOperationError : Error {
    using Error::Error;
};

struct InvalidCastError : Error {
    using Error::Error;
};

struct NotImplementedError : Error {
    NotImplementedError() : Error("The operation is not implemented.") {}
};

/// The error's message, followed by its parameter name where it has one.
std::string Describe(std::exception_ptr error);

using ErrorReporter = std::function<void(const std::string& description)>;

/// Chooses where `ReportError` goes (standard error if empty), and returns the previous choice. UI thread only.
ErrorReporter SetErrorReporter(ErrorReporter reporter);

/// The last stop of an error that no caller is left to catch. UI thread only.
void ReportError(std::exception_ptr error);

/// Runs `action` where no error may escape, as in a handler that Qt calls.
template <class Action>
void ReportingErrors(Action&& action)
{
    try {
        action();
    } catch (...) {
        ReportError(std::current_exception());
    }
}

} // namespace Platform
