/*
 * A cursor shape with a number, equal only if both fields are.
 */
#pragma once

namespace Platform {

enum class CoreCursorType { Arrow, Wait };

struct CoreCursor {
    CoreCursorType Type = CoreCursorType::Arrow;
    unsigned Id = 0;

    bool operator==(const CoreCursor&) const = default;
};

} // namespace Platform
