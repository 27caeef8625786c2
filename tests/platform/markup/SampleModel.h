#pragma once

#include "platform/core/ObservableList.h"
#include "platform/ui/UIElement.h"

// What SampleView.xaml binds to. Values are public, so that a test can change them unannounced.

namespace Testing {

struct Item {
    struct Range {
        double top;
        double Top() const { return top; }
    };

    explicit Item(double initial = 0) : amount(initial) {}

    double Amount() const { return amount; }
    /// Never negative.
    void set_Amount(double value)
    {
        ++writes;
        amount = std::max(value, 0.0);
        PropertyChanged.Raise("Amount");
    }

    Range Limits() const { return {10 * amount}; }
    void Double() { set_Amount(2 * amount); }

    double amount;
    int writes = 0;
    Platform::PropertyChangedEvent PropertyChanged;
};

struct SampleModel : Platform::DependencyObject {
    using ItemList = Platform::ObservableList<std::shared_ptr<Item>>;

    static inline const Platform::DependencyProperty<std::string> titleProperty{"title"};
    std::string title() const { return GetValue(titleProperty); }
    void set_title(std::string value) { SetValue(titleProperty, std::move(value)); }

    std::shared_ptr<Item> Current() const { return current; }
    void set_Current(std::shared_ptr<Item> value)
    {
        current = std::move(value);
        PropertyChanged.Raise("Current");
    }

    Item& Spare() { return spare; }
    const Item* Partner() const { return partner; }
    double Share() const { return share; }
    void set_Share(double value) { share = value; }
    std::string Choice() const { return choice; }
    void set_Choice(std::string value) { choice = std::move(value); }
    const std::vector<std::string>& Choices() const { return choices; }
    std::shared_ptr<ItemList> Items() const { return items; }
    void Run(Platform::UIElement& sender, Platform::RoutedEventArgs&) { senders.push_back(sender.AccessibleName()); }

    std::shared_ptr<Item> current = std::make_shared<Item>(1.5);
    Item spare{2};
    const Item* partner = nullptr;
    double share = 0.25;
    std::string choice = "b";
    std::vector<std::string> choices = {"a", "b"};
    std::shared_ptr<ItemList> items = std::make_shared<ItemList>();
    std::vector<std::string> senders;
    Platform::PropertyChangedEvent PropertyChanged;
};

} // namespace Testing
