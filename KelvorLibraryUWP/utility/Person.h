#pragma once

#include <string>

namespace Kelvor {

/// An item of `MyPresenter`.
struct Person {
    std::string name;
    int age = 0;

    bool operator==(const Person&) const = default;
};

} // namespace Kelvor
