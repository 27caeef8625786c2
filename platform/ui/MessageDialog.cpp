#include "platform/ui/MessageDialog.h"

#include "platform/core/Task.h"
#include "platform/ui/UserPrompts.h"

#include <algorithm>
#include <deque>

namespace Platform {

namespace {

/// The errors that wait for their dialog; the first is the one on screen.
class ErrorQueue {
public:
    void Add(const std::string& description)
    {
        if (std::ranges::find(_errors, description) != _errors.end())
            return;
        _errors.push_back(description);
        // The error may come from a paint or a layout, where no window can be opened.
        if (_errors.size() == 1)
            Finally(RunNow([] {}), _lifetime, [this](const Task<>&) { ShowFirst(); });
    }

private:
    void ShowFirst()
    {
        const MessageDialog dialog{_errors.front(), "The action could not be completed"};
        Finally(dialog.ShowAsync(), _lifetime, [this](const Task<>&) {
            _errors.pop_front();
            if (!_errors.empty())
                ShowFirst();
        });
    }

    std::deque<std::string> _errors;
    Lifetime _lifetime;
};

} // namespace

Task<> MessageDialog::ShowAsync() const
{
    return UserPrompts().ShowMessage(Title, Content);
}

void ShowErrorsInDialogs()
{
    SetErrorReporter(
        [queue = std::make_shared<ErrorQueue>()](const std::string& description) { queue->Add(description); });
}

} // namespace Platform
