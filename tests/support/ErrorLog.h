#pragma once

#include "platform/core/Errors.h"

#include <vector>

namespace Testing {

/// Collects the errors that are reported while it lives; otherwise each of them fails the test.
class ErrorLog {
public:
    ErrorLog() : _previous(Platform::SetErrorReporter([this](const std::string& error) { errors.push_back(error); })) {}
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;
    ~ErrorLog() { Platform::SetErrorReporter(std::move(_previous)); }

    std::vector<std::string> errors;

private:
    Platform::ErrorReporter _previous;
};

} // namespace Testing
