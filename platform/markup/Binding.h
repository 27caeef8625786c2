#pragma once

#include "platform/markup/IValueConverter.h"
#include "platform/markup/PathStep.h"
#include "platform/markup/document/BindingMode.h"

namespace Platform {

class AutoSuggestBox;
class BindingObject;
class DependencyObject;
class TextBox;

/// How to move a value between a source and a target whose types only the generated code knows.
struct BindingAccess {
    using Transfer = void (*)(void* sourceOwner, DependencyObject& target, const IValueConverter* converter);

    BindingMode mode;
    std::string_view targetProperty;
    std::string_view converterKey; ///< empty for none
    Transfer toTarget;
    Transfer toSource = nullptr; ///< this and the next: for two-way bindings
    Subscription (*watchTarget)(DependencyObject& target, std::function<void()> changed) = nullptr;
};

/// Ties one property of an element to the end of a path.
///
/// Only a change that the binding did not make itself goes back to the source. What it shows may be rounded or
/// clamped, and must never replace the stored value.
class Binding {
public:
    Binding(BindingObject& owner, const PathStep& source, const std::shared_ptr<DependencyObject>& target,
            const BindingAccess& access);

    BindingMode Mode() const { return _access.mode; }

    /// Writes the source's present value to the target.
    void Show();

    /// Writes back what was typed into a text box since it was last written to, if anything.
    void CommitEdit();

    /// New items clear a selector's selection. If the two bindings are such a pair, the selection will be restored.
    void KeepSelectionOf(Binding& other);

private:
    void WatchTarget(DependencyObject& target);
    void WriteBack();
    void WriteBackKeystroke(const AutoSuggestBox& editor);
    void Transfer(BindingAccess::Transfer transfer);

    BindingObject& _owner;
    const PathStep& _source;
    std::weak_ptr<DependencyObject> _target;
    BindingAccess _access;
    Binding* _selection = nullptr;
    bool _isShowing = false;
    bool _isTyping = false;
    TextBox* _committedBox = nullptr; ///< the target, if it writes back only when its edit is committed
    std::string _shownText;
    Subscriptions _subscriptions;
};

} // namespace Platform
