#pragma once

#include "platform/core/Errors.h"
#include "platform/markup/document/BindingMode.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A markup file as read, before it has any meaning. The loader and the markup compiler both start from here.

namespace Platform {

/// Markup that cannot be used. The message begins with "file:line: ".
struct MarkupError : Error {
    MarkupError(const std::string& file, int line, const std::string& reason)
        : Error(file + ":" + std::to_string(line) + ": " + reason)
    {}
};

/// A type's name with its prefix resolved.
struct MarkupName {
    std::string Namespace; ///< what follows "using:"; empty for the platform's own elements
    std::string Name;

    std::string FullName() const { return Namespace.empty() ? Name : Namespace + "." + Name; }
};

/// A property's binding, `{x:Bind A.B, Mode=TwoWay, Converter={StaticResource Key}}`, or an event's, `{x:Bind A.F()}`.
/// Inside an item template, `Source=View` starts an event's path at the view instead of the item.
struct BindingExpression {
    std::vector<std::string> Path;
    BindingMode Mode = BindingMode::OneTime;
    std::string Converter; ///< a resource key, or empty
    bool IsCall = false;
    bool StartsAtView = false;
};

struct MarkupAttribute {
    std::string Name;
    std::string Text;
    std::optional<BindingExpression> Binding;
};

struct MarkupElement {
    MarkupName Type;
    int Line = 0; ///< on which the start tag begins

    MarkupName Class;     ///< x:Class, on the root
    MarkupName DataType;  ///< x:DataType, on an item template
    std::string Name;     ///< x:Name
    int ConnectionId = 0; ///< x:ConnectionId; 0 for none

    std::vector<MarkupAttribute> Attributes;
    std::vector<MarkupElement> Children;

    /// "Header" for `<ListView.Header>`; empty for an element that stands for an object.
    std::string_view PropertyName() const;
};

struct MarkupDocument {
    std::string File;
    MarkupElement Root;

    /// Reads a file or an embedded resource. What is not well-formed is a `MarkupError`.
    static MarkupDocument Read(const std::string& path);
};

} // namespace Platform
