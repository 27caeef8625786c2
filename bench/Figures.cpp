/*
 * Collects repeated measurements by name and passes them between processes as lines of text.
 */
#include "bench/Figures.h"

#include "platform/core/Errors.h"

#include <algorithm>
#include <chrono>
#include <iostream>

namespace Kelvor::Bench {

void Figures::Time(const std::string& name, const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    // Not reached if the work throws, so a failed run leaves no time behind.
    Add(name, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

double Figures::Median(const std::string& name) const
{
    if (!_values.contains(name))
        throw Platform::LookupError("\"" + name + "\" has not been measured.");
    std::vector<double> values = _values.at(name);
    std::ranges::sort(values);
    // For an odd count both indexes are the same: 2 and 2 of five values, but 1 and 2 of four.
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

void Figures::Write(std::ostream& out) const
{
    for (const auto& [name, values] : _values) {
        for (const double value : values)
            out << name << ' ' << value << '\n';
    }
}

void Figures::Read(std::istream& in)
{
    std::string name;
    // Splits at white space, so a name must be a single word.
    for (double value; in >> name >> value;)
        Add(name, value);
}

} // namespace Kelvor::Bench
