#pragma once

#include "platform/core/Object.h"
#include "platform/markup/Type.h"

#include <string>
#include <vector>

namespace Kelvor::Kelvor_XamlTypeInfo {

struct TypeRow {
    enum Flags { None = 0, Local = 1, ReturnTypeStub = 2 };

    std::string fullName;
    Platform::Type type;
    std::string baseName = {}; ///< empty for a type that the platform knows by itself
    int flags = None;
    Platform::Object (*activator)() = nullptr;
    std::vector<std::pair<std::string, int>> enumValues = {};
};

struct MemberRow {
    Platform::Type owner;
    std::string name;
    Platform::Type type;
    Platform::Object (*getter)(const Platform::Object& instance);
    void (*setter)(const Platform::Object& instance, const Platform::Object& value) = nullptr; ///< null if read-only
    bool isDependencyProperty = false;
};

/// The types that markup may name, with their bases and the types of their members.
std::vector<TypeRow> MakeTypeTable();

/// The members that markup may set on those types.
std::vector<MemberRow> MakeMemberTable();

} // namespace Kelvor::Kelvor_XamlTypeInfo
