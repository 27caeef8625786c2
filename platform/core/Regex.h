#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QRegularExpression;

namespace Platform {

/// A regular expression in Perl's syntax. Safe to use from any thread.
class Regex {
public:
    /// A pattern that is not valid is an `ArgumentError`.
    explicit Regex(std::string_view pattern);

    /// The first match anywhere in `text`, followed by its groups; nothing if there is none.
    std::optional<std::vector<std::string>> Match(std::string_view text) const;

private:
    std::shared_ptr<const QRegularExpression> _expression;
};

} // namespace Platform
