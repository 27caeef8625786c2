#pragma once

#include <memory>

namespace Platform {

/// A member by which delayed work learns whether its owner still exists.
class Lifetime {
public:
    using Token = std::weak_ptr<const void>;

    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Expires with the owner.
    Token Watch() const { return _alive; }

private:
    std::shared_ptr<const void> _alive = std::make_shared<char>();
};

} // namespace Platform
