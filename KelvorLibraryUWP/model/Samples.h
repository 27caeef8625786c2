#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Kelvor {

/// The times or the intensities of a chromatogram. The values never change, so copies share them and cost nothing.
/// Converts to `std::span<const double>`.
class Samples {
public:
    using value_type = double;
    using const_iterator = const double*;

    Samples() = default;
    Samples(std::initializer_list<double> values) : Samples(std::vector<double>(values)) {}
    Samples(std::vector<double> values) : _size(values.size())
    {
        const auto owner = std::make_shared<const std::vector<double>>(std::move(values));
        _data = {owner, owner->data()};
    }

    /// A stretch of a block that holds many arrays; the block lives as long as any of them.
    Samples(const std::shared_ptr<const double[]>& block, std::size_t offset, std::size_t size)
        : _data(block, block.get() + offset), _size(size)
    {}

    // No moves: they would leave a size without its values behind.
    Samples(const Samples&) = default;
    Samples& operator=(const Samples&) = default;

    const double* data() const { return _data.get(); }
    const double* begin() const { return data(); }
    const double* end() const { return data() + _size; }
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    double operator[](std::size_t index) const { return data()[index]; }
    double front() const { return data()[0]; }
    double back() const { return data()[_size - 1]; }

    std::vector<double> ToVector() const { return {begin(), end()}; }

    /// Whether both are the very same array, which is quicker to tell than `==`.
    bool IsSameAs(const Samples& other) const { return data() == other.data() && _size == other._size; }
    bool operator==(const Samples& other) const { return std::equal(begin(), end(), other.begin(), other.end()); }

private:
    std::shared_ptr<const double> _data;
    std::size_t _size = 0;
};

} // namespace Kelvor
