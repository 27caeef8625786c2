/*
 * Moves one value between a source property and a target element. Show goes from source to target;
 * WriteBack goes the other way and then shows the result. Both use Transfer, which does nothing
 * once either end is gone. While _isShowing is set, changes that the binding causes itself are not
 * written back; while _isTyping is set, Show leaves the target alone.
 */
#include "platform/markup/Binding.h"

#include "platform/core/ScopedFlag.h"
#include "platform/markup/BindingObject.h"
#include "platform/ui/TextBox.h"

#include <utility>

namespace Platform {

Binding::Binding(BindingObject& owner, const PathStep& source, const std::shared_ptr<DependencyObject>& target,
                 const BindingAccess& access)
    : _owner(owner), _source(source), _target(target), _access(access)
{
    if (access.mode == BindingMode::TwoWay)
        WatchTarget(*target);
}

void Binding::WatchTarget(DependencyObject& target)
{
    // Text in a suggest box is written back at each keystroke and shown afresh when the focus
    // leaves. Text in a text box waits for the focus to leave. Other properties are written back
    // at each change.
    const bool isText = _access.targetProperty == "Text";
    if (auto* editor = dynamic_cast<AutoSuggestBox*>(&target); editor && isText) {
        _subscriptions += _access.watchTarget(target, [this, editor] { WriteBackKeystroke(*editor); });
        _subscriptions += editor->LostFocus.Subscribe([this](auto&, auto&) { Show(); });
    } else if (auto* box = dynamic_cast<TextBox*>(&target); box && isText) {
        _committedBox = box;
        _subscriptions += box->LostFocus.Subscribe([this](auto&, auto&) { CommitEdit(); });
    } else {
        _subscriptions += _access.watchTarget(target, [this] { WriteBack(); });
    }
}

void Binding::Show()
{
    if (_isTyping)
        return;
    const ScopedFlag showing(_isShowing, true);
    // New items make the selector drop its selection. With the other binding's flag raised as
    // well, that loss is not written to the source, and the selection can be shown again below.
    const ScopedFlag selectionShowing(_selection ? _selection->_isShowing : _isShowing, true);
    Transfer(_access.toTarget);
    // The raw pointer is good only while the target lives. The text is read back from the box
    // because the box may hold it in another form than it was given.
    if (_committedBox && !_target.expired())
        _shownText = _committedBox->Text();
    if (_selection)
        _selection->Show();
}

void Binding::CommitEdit()
{
    if (!_committedBox || _target.expired() || _committedBox->Text() == _shownText)
        return;
    // Updated before the write: a source listener can cause another commit, which must then find
    // nothing new.
    _shownText = _committedBox->Text();
    WriteBack();
}

void Binding::KeepSelectionOf(Binding& other)
{
    if (_access.targetProperty == "ItemsSource" && other._access.targetProperty == "SelectedItem" &&
        _target.lock() == other._target.lock())
        _selection = &other;
}

void Binding::WriteBack()
{
    if (_isShowing || !_owner.IsInitialized())
        return;
    // The source's listeners may drop the row that holds this binding.
    const auto alive = _owner.shared_from_this();
    Transfer(_access.toSource);
    // The source may have refused the value or adjusted it.
    Show();
}

void Binding::WriteBackKeystroke(const AutoSuggestBox& editor)
{
    // The text under the caret stays as typed: were "." rewritten to "0", then ".5" would end up as "05".
    const auto alive = _owner.shared_from_this();
    // This flag is reset after WriteBack has let go of the owner, so the hold taken above is
    // needed as well.
    const ScopedFlag typing(_isTyping, editor.IsModified());
    WriteBack();
}

void Binding::Transfer(BindingAccess::Transfer transfer)
{
    // The last step names the property, and the object that has it hangs on the parent step. A
    // path therefore needs at least one step.
    const PathObject sourceOwner = _source.parent->object;
    const auto target = _target.lock();
    if (!sourceOwner || !target)
        return;
    const auto converter = _access.converterKey.empty() ? nullptr : _owner.LookupConverter(_access.converterKey);
    transfer(sourceOwner.get(), *target, converter.get());
}

} // namespace Platform
