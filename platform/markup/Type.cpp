/*
 * Makes dotted names from C++ type names: `Platform::Grid` splits at its colons, the empty piece
 * between them is dropped, and `Platform.Grid` remains.
 */
#include "platform/markup/Type.h"

#include "platform/core/Text.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Platform {

std::string Type::FullName() const
{
    if (IsNull())
        return {};
    // The demangler allocates with malloc, hence `std::free`. If it fails, the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(_index->name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return Join(Split(name ? name.get() : _index->name(), ":", EmptyPieces::Drop), ".");
}

} // namespace Platform
