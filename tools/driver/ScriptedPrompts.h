#pragma once

#include "platform/ui/UserPrompts.h"

#include <deque>

namespace Driver {

/// Answers pickers, dialogs and pop-up menus in the user's place for as long as it lives, and records what was asked.
/// A picker or menu for which no answer is queued is cancelled; a message is closed at once.
class ScriptedPrompts : public Platform::IUserPrompts {
public:
    struct Message {
        std::string title, content;

        bool operator==(const Message&) const = default;
    };

    ScriptedPrompts() : _previous(Platform::SetUserPrompts(this)) {}
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;
    ~ScriptedPrompts() override { Platform::SetUserPrompts(_previous); }

    /// Queues the answer of one open or save picker.
    void WillPick(std::vector<std::string> paths) { _picks.push_back(std::move(paths)); }
    /// Queues the answer of one pop-up menu. A menu without that label is an error.
    void WillChoose(std::string label) { _choices.push_back(std::move(label)); }
    /// Drops the answers that nothing has asked for.
    void ForgetAnswers()
    {
        _picks.clear();
        _choices.clear();
    }

    bool allowsReplacing = true;

    std::vector<std::vector<std::string>> pickers; ///< the extensions that each picker offered
    std::vector<std::vector<std::string>> menus;   ///< the labels of each menu
    std::vector<std::string> askedToReplace;       ///< file names
    std::vector<Message> messages;

    Platform::Task<std::vector<std::string>> AskFilesToOpen(const std::vector<std::string>& extensions,
                                                            bool several) override;
    Platform::Task<std::vector<std::string>>
    AskFileToSave(const std::vector<Platform::FileTypeChoice>& choices) override;
    Platform::Task<bool> AskToReplace(const std::string& fileName) override;
    Platform::Task<> ShowMessage(const std::string& title, const std::string& content) override;
    Platform::Task<std::optional<std::size_t>> AskCommand(const std::vector<std::string>& labels,
                                                          Platform::Point position) override;

private:
    Platform::IUserPrompts* _previous;
    std::deque<std::vector<std::string>> _picks;
    std::deque<std::string> _choices;
};

} // namespace Driver
