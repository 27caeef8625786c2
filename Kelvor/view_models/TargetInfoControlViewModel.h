#pragma once

#include "KelvorLibraryUWP/analysis/Analyzer2.h"
#include "platform/ui/DependencyObject.h"
#include "platform/ui/EventArgs.h"

namespace Kelvor::ViewModels {

struct NewTargetsEventArg {
    ItemList targets;
};

/// The editable rows of the current item's targets. It asks its owner to add and remove them.
class TargetInfoControlViewModel : public Platform::DependencyObject {
public:
    using Item = std::shared_ptr<IntegrationTarget>;

    explicit TargetInfoControlViewModel(std::shared_ptr<Analyzer2> analyzer);

    const std::shared_ptr<Analyzer2>& Analyzer() const { return _analyzer; }
    void set_Analyzer(std::shared_ptr<Analyzer2> value) { _analyzer = std::move(value); }

    /// The rows; null until there is a current item.
    static const Platform::DependencyProperty<std::shared_ptr<ObservableItemList>> itemsSourceProperty;
    std::shared_ptr<ObservableItemList> itemsSource() const { return GetValue(itemsSourceProperty); }
    void set_itemsSource(std::shared_ptr<ObservableItemList> value) { SetValue(itemsSourceProperty, std::move(value)); }

    /// The row that the commands act on. It follows the list's selection.
    static const Platform::DependencyProperty<Item> SelectedTargetProperty;
    Item SelectedTarget() const { return GetValue(SelectedTargetProperty); }
    void set_SelectedTarget(Item value) { SetValue(SelectedTargetProperty, std::move(value)); }

    /// Only held and announced.
    static const Platform::DependencyProperty<Item> NewTargetProperty;
    Item NewTarget() const { return GetValue(NewTargetProperty); }
    void set_NewTarget(Item value) { SetValue(NewTargetProperty, std::move(value)); }

    /// Makes the item current and shows its rows, none of them selected. Null is an `ArgumentNullError`.
    void SetIntegrationTarget(Item integrationTarget);

    /// Has the rows read the model afresh, keeping the selection.
    void UpdateView();

    /// Selects the target's row, if it has one.
    void SelectTarget(const Item& target);

    /// Asks for a target of the current item's transition, with the window of the selected row or else of the item.
    void AddNewTarget();

    /// Asks for the selected target's removal, and then selects a neighbour.
    void RemoveTarget();

    void ListView_SelectionChanged(Platform::UIElement& sender, Platform::SelectionChangedEventArgs& args);

    /// Gives the selected target the standard that the user has chosen in `sender`.
    void ComboBox_SelectionChanged(Platform::UIElement& sender, Platform::SelectionChangedEventArgs& args);

    Platform::PropertyChangedEvent PropertyChanged; ///< "SelectedTarget", "NewTarget"

    /// The owner answers these two with `SetIntegrationTarget` before its handler returns.
    Platform::Event<TargetInfoControlViewModel&, const NewTargetsEventArg&> AddNewTargetsRequested;
    Platform::Event<TargetInfoControlViewModel&, const NewTargetsEventArg&> RemoveTargetRequested;
    Platform::Event<TargetInfoControlViewModel&> TargetEmpty; ///< the last row has been removed

private:
    void Analyzer_PropertyChanged(std::string_view name);
    void OnSelectedTargetChanged() { PropertyChanged.Raise("SelectedTarget"); }
    void OnNewTargetSet() { PropertyChanged.Raise("NewTarget"); }

    ItemList Rows() const;
    ItemList RowsOfCurrentItem() const;
    std::optional<std::size_t> RowOf(const Item& target) const;
    Item SelectedRow() const;
    std::string UnusedName();

    std::shared_ptr<Analyzer2> _analyzer;
    Item _target;
    int _newItemConnt = 0; ///< the number last appended to a new target's name
    Platform::Subscription _analyzerChanged;
};

} // namespace Kelvor::ViewModels
