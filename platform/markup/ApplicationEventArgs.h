#pragma once

#include <string>

namespace Platform {

struct LaunchActivatedEventArgs {
    std::string Arguments = {};
    bool PrelaunchActivated = false; ///< started ahead of need: nothing is to be shown yet
};

/// The program does not end before the deferrals that its handlers have taken are complete.
class SuspendingOperation {
public:
    class Deferral {
    public:
        explicit Deferral(SuspendingOperation& operation) : _operation(&operation) { ++operation._deferrals; }

        void Complete()
        {
            if (_operation)
                --_operation->_deferrals;
            _operation = nullptr;
        }

    private:
        SuspendingOperation* _operation;
    };

    Deferral GetDeferral() { return Deferral(*this); }
    bool IsDeferred() const { return _deferrals > 0; }

private:
    int _deferrals = 0;
};

struct SuspendingEventArgs {
    Platform::SuspendingOperation SuspendingOperation;
};

} // namespace Platform
