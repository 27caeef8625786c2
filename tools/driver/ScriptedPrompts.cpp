/*
 * Answers the program's prompts from queues that are filled beforehand, and keeps a record of each
 * request for later inspection. Open and save pickers draw on one queue, so their answers must be
 * queued in the order in which the pickers will appear. Pop-up menus have a queue of their own.
 */
#include "tools/driver/ScriptedPrompts.h"

#include "platform/core/Task.h"

#include <algorithm>

namespace Driver {

using namespace Platform;

namespace {

template <class T>
T TakeNext(std::deque<T>& answers)
{
    // Running out of answers is no error: the default value, no paths or an empty label, stands
    // for a cancelled prompt.
    if (answers.empty())
        return T();
    T answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

} // namespace

Task<std::vector<std::string>> ScriptedPrompts::AskFilesToOpen(const std::vector<std::string>& extensions, bool)
{
    pickers.push_back(extensions);
    return RunNow([&] { return TakeNext(_picks); });
}

Task<std::vector<std::string>> ScriptedPrompts::AskFileToSave(const std::vector<FileTypeChoice>& choices)
{
    std::vector<std::string> extensions;
    for (const auto& choice : choices)
        extensions.insert(extensions.end(), choice.Extensions.begin(), choice.Extensions.end());
    // A save picker is thus recorded in `pickers` too, with the extensions of all its choices in
    // one flat list.
    return AskFilesToOpen(extensions, false);
}

Task<bool> ScriptedPrompts::AskToReplace(const std::string& fileName)
{
    askedToReplace.push_back(fileName);
    return RunNow([&] { return allowsReplacing; });
}

Task<> ScriptedPrompts::ShowMessage(const std::string& title, const std::string& content)
{
    return RunNow([&] { messages.push_back({title, content}); });
}

Task<std::optional<std::size_t>> ScriptedPrompts::AskCommand(const std::vector<std::string>& labels, Point)
{
    menus.push_back(labels);
    return RunNow([&]() -> std::optional<std::size_t> {
        const std::string label = TakeNext(_choices);
        // An empty label cancels the menu, whether it was queued or comes from an empty queue.
        if (label.empty())
            return std::nullopt;
        const auto found = std::ranges::find(labels, label);
        if (found == labels.end())
            throw LookupError("The menu has no command \"" + label + "\".");
        // The answer is the label's position: "Copy" among "Cut" and "Copy" gives 1.
        return found - labels.begin();
    });
}

} // namespace Driver
