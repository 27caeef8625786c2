#pragma once

#include <string>

namespace Platform {

/// The value that an attribute's text stands for; a `FormatError` if there is none. Defined for the types of the
/// properties that markup can set. Numbers have a decimal point in every culture.
///
/// A thickness is "all", "sides,ends" or "left,top,right,bottom". Rows and columns are a list such as "Auto,*,2*,280",
/// where "280>200" adds a least size.
template <class T>
T ParseAttribute(const std::string& text);

} // namespace Platform
