#pragma once

#include "platform/markup/document/MarkupDocument.h"

#include <map>
#include <set>

namespace MarkupCompiler {

/// The elements that one binding class serves: those of the view itself, or those of one item template.
struct Scope {
    const Platform::MarkupElement* root = nullptr;
    Platform::MarkupName dataType;                       ///< where the paths start
    std::map<int, const Platform::MarkupElement*> bound; ///< elements with bindings, by connection id
    bool tracksChanges = false;
    bool usesConverters = false;
};

/// What the generated code needs to know of a markup file, which must outlive it. Markup that could not be connected
/// as it stands is a `MarkupError`.
class View {
public:
    explicit View(const Platform::MarkupDocument& document);

    std::string file;
    Platform::MarkupName name;
    std::map<int, Scope> scopes;                          ///< by their root's connection id; 1 is the view's own
    std::map<int, const Platform::MarkupElement*> fields; ///< named elements and resources, by connection id
    std::set<std::string> properties;                     ///< every property that a binding names
    std::set<std::string> methods;                        ///< every method that an event is bound to

private:
    void OpenScope(const Platform::MarkupElement& root, const Platform::MarkupName& dataType);
    void Visit(const Platform::MarkupElement& element, Scope& scope);
    void AddBinding(const Platform::MarkupElement& element, const Platform::MarkupAttribute& attribute, Scope& scope);
    int ConnectionId(const Platform::MarkupElement& element) const;
    [[noreturn]] void Fail(const Platform::MarkupElement& element, const std::string& reason) const;

    std::set<int> _usedIds;
};

} // namespace MarkupCompiler
