/*
 * Maps values along a piecewise linear curve given by anchors, forwards or backwards, and smooths,
 * scales and compares sampled curves. The backward mappings invert the anchors and reuse the
 * forward code, and the three smoothers differ only in the weights they hand to `Convolve`. Where
 * no meaningful result exists, the functions for whole curves mostly return an empty optional.
 */
#include "KelvorLibraryUWP/utility/Points.h"

#include "platform/core/Errors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace Kelvor::Utility::Points {
namespace {

struct Anchor {
    double from = 0;
    double to = 0;
};

double Interpolate(double x, Anchor lower, Anchor upper)
{
    // The two `from` values must differ. Between 10 → 12 and 20 → 24, 15 becomes 12 + 5 × 12 / 10
    // = 18.
    return lower.to + (x - lower.from) * (upper.to - lower.to) / (upper.from - lower.from);
}

double Shift(double x, Anchor anchor)
{
    return x + (anchor.to - anchor.from);
}

// Weighted moving average, repeated `repeats` times; with 0 repeats the input comes back as it is.
// `Size` must be odd for the window to have a centre.
template <std::size_t Size>
std::optional<std::vector<double>> Convolve(Values input, const std::array<double, Size>& weights, int repeats)
{
    if (input.size() < Size)
        return std::nullopt;

    constexpr std::ptrdiff_t reach = Size / 2;
    // Dividing by the sum of the weights leaves a constant curve at its level.
    const double scale = 1 / std::accumulate(weights.begin(), weights.end(), 0.0);
    const std::ptrdiff_t last = std::ssize(input) - 1;
    std::vector<double> current(input.begin(), input.end());
    std::vector<double> next(input.size());
    for (int pass = 0; pass < repeats; ++pass) {
        for (std::ptrdiff_t i = 0; i <= last; ++i) {
            double sum = 0;
            // Beyond either end the outermost sample is repeated. With weights 1, 2, 1 the input
            // 0, 4, 0 becomes 1, 2, 1.
            for (std::ptrdiff_t k = -reach; k <= reach; ++k)
                sum += weights[k + reach] * current[std::clamp<std::ptrdiff_t>(i + k, 0, last)];
            next[i] = sum * scale;
        }
        // Results go to a second buffer so that a pass reads only values of the pass before.
        current.swap(next);
    }
    return current;
}

double Dot(Values a, Values b)
{
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

double Cosine(Values a, Values b)
{
    // Only the common length counts, in the norms too. (3, 4) against (4, 3) gives 24 / 25 = 0.96.
    const std::size_t common = std::min(a.size(), b.size());
    a = a.first(common);
    b = b.first(common);
    return Dot(a, b) / (std::sqrt(Dot(a, a)) * std::sqrt(Dot(b, b)));
}

} // namespace

double Lerp(double x, const AnchorMap& anchors, bool extraporate)
{
    if (anchors.empty())
        return x;

    const auto upper = anchors.upper_bound(x);
    // Below the first anchor the line runs from (0, 0). As x is at least 0 and the anchor lies
    // above it, the divisor is positive.
    if (upper == anchors.begin())
        return extraporate && x >= 0 ? Interpolate(x, {}, {upper->first, upper->second}) : x;

    const auto [from, to] = *std::prev(upper);
    // At or past the last anchor there is no second point, so that anchor's offset is kept: after
    // 20 → 24, 30 becomes 34.
    if (upper == anchors.end())
        return extraporate ? Shift(x, {from, to}) : x;
    return Interpolate(x, {from, to}, {upper->first, upper->second});
}

double Lerp(double x, const SharedAnchorMap& anchors, bool extraporate)
{
    return anchors ? Lerp(x, *anchors, extraporate) : x;
}

double Lerp_Inv(double x, const AnchorMap& anchors, bool extraporate)
{
    const auto inverted = InvertSortedDictionary(anchors);
    // Anchors that cannot be inverted leave x unchanged, whereas the overload for a whole curve
    // returns nothing.
    return inverted ? Lerp(x, *inverted, extraporate) : x;
}

double Lerp_Inv(double x, const SharedAnchorMap& anchors, bool extraporate)
{
    return anchors ? Lerp_Inv(x, *anchors, extraporate) : x;
}

// Walks values and anchors together in one pass, so the input must ascend and start at 0 or above.
// It always extrapolates: from (0, 0) up to the first anchor, and by the last anchor's offset
// after it. Without anchors that offset is 0.
std::vector<double> Lerp(Values input, const AnchorMap& anchors)
{
    std::vector<double> output(input.begin(), input.end());
    auto x = output.begin();
    Anchor previous;
    for (const auto& [from, to] : anchors) {
        for (; x != output.end() && previous.from <= *x && *x < from; ++x)
            *x = Interpolate(*x, previous, {from, to});
        previous = {from, to};
    }
    for (; x != output.end(); ++x)
        *x = Shift(*x, previous);
    return output;
}

std::vector<double> Lerp(Values input, const SharedAnchorMap& anchors)
{
    if (!anchors)
        throw Platform::ArgumentNullError("source");
    return Lerp(input, *anchors);
}

std::optional<std::vector<double>> Lerp_Inv(Values input, const AnchorMap& anchors)
{
    const auto inverted = InvertSortedDictionary(anchors);
    if (!inverted)
        return std::nullopt;
    return Lerp(input, *inverted);
}

std::optional<AnchorMap> InvertSortedDictionary(const AnchorMap& input)
{
    AnchorMap inverted;
    for (const auto& [key, value] : input) {
        // Two keys with the same value, such as 1 → 5 and 2 → 5, have no unique inverse, and a NaN
        // key would break the map's ordering.
        if (std::isnan(value) || !inverted.emplace(value, key).second)
            return std::nullopt;
    }
    return inverted;
}

std::optional<std::vector<int>> CrossingZeroIndex(Values input)
{
    std::vector<int> crossings;
    for (int i = 1; i < std::ssize(input); ++i) {
        // The index is that of the sample after the change of sign: 1, -1, 2 gives 1 and 2. A
        // product of 0 does not count.
        if (input[i - 1] * input[i] < 0)
            crossings.push_back(i);
    }
    if (crossings.empty())
        return std::nullopt;
    return crossings;
}

std::optional<std::vector<double>> GaussianSmooth3(Values input, int repeats)
{
    return Convolve<3>(input, {1, 2, 1}, repeats);
}

std::optional<std::vector<double>> GaussianSmooth5(Values input, int repeats)
{
    return Convolve<5>(input, {1, 4, 6, 4, 1}, repeats);
}

std::optional<std::vector<double>> GaussianSmooth7(Values input, int repeats)
{
    return Convolve<7>(input, {1, 6, 15, 20, 15, 6, 1}, repeats);
}

std::optional<std::vector<double>> Normalize(OptionalValues input)
{
    if (!input)
        throw Platform::ArgumentNullError("source");
    const double sumOfSquares = Dot(*input, *input);
    if (sumOfSquares == 0)
        return std::nullopt;

    std::vector<double> output(input->begin(), input->end());
    for (double& value : output)
        value /= sumOfSquares;
    return output;
}

std::optional<std::vector<double>> CosineSimilarities(Values pattern, const std::vector<OptionalValues>& inputs)
{
    if (pattern.empty() || inputs.empty())
        return std::nullopt;

    std::vector<double> similarities;
    // An absent input scores 0 and keeps its place, so the results line up with the inputs.
    for (const OptionalValues& input : inputs)
        similarities.push_back(input ? Cosine(pattern, *input) : 0);
    return similarities;
}

std::optional<std::vector<double>> TextSimilarities(Values pattern, const std::vector<OptionalValues>& inputs)
{
    auto similarities = CosineSimilarities(pattern, inputs);
    if (similarities) {
        // Squaring widens the gap between good and poor matches: 0.96 becomes 0.9216, and 0.5
        // becomes 0.25.
        for (double& similarity : *similarities)
            similarity *= similarity;
    }
    return similarities;
}

} // namespace Kelvor::Utility::Points
