#pragma once

#include "KelvorLibraryUWP/utility/Values.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Kelvor {

/// Retention-time anchors: from minutes on one time axis to minutes on another.
using AnchorMap = std::map<double, double>;

/// Anchors as a data file hands them out. They never change, so one pointer always means the same anchors.
using SharedAnchorMap = std::shared_ptr<const AnchorMap>;

} // namespace Kelvor

/// Pure functions over series of numbers.
namespace Kelvor::Utility::Points {

/// Maps a time along the straight lines between the anchors. With `extraporate`, an earlier time follows the line from
/// the origin to the first anchor and a later one takes the last anchor's shift; without, both stay as they are.
/// So does any time without anchors, and a negative one.
double Lerp(double x, const AnchorMap& anchors, bool extraporate);
double Lerp(double x, const SharedAnchorMap& anchors, bool extraporate);

/// `Lerp` the other way; `x` itself if the anchors have no inverse.
double Lerp_Inv(double x, const AnchorMap& anchors, bool extraporate);
double Lerp_Inv(double x, const SharedAnchorMap& anchors, bool extraporate);

/// Maps ascending times in one walk, extrapolating. Null anchors are an `ArgumentNullError`.
std::vector<double> Lerp(Values input, const AnchorMap& anchors);
std::vector<double> Lerp(Values input, const SharedAnchorMap& anchors);

/// Nothing if the anchors have no inverse.
std::optional<std::vector<double>> Lerp_Inv(Values input, const AnchorMap& anchors);

/// Keys and values exchanged; nothing unless the values are distinct numbers.
std::optional<AnchorMap> InvertSortedDictionary(const AnchorMap& input);

/// The indexes whose element has the opposite sign of the one before it; nothing if there is none.
std::optional<std::vector<int>> CrossingZeroIndex(Values input);

/// Binomial smoothing, with the end elements standing in for those beyond the ends.
/// Nothing for an input shorter than the kernel.
std::optional<std::vector<double>> GaussianSmooth3(Values input, int repeats);
std::optional<std::vector<double>> GaussianSmooth5(Values input, int repeats);
std::optional<std::vector<double>> GaussianSmooth7(Values input, int repeats);

/// Each element divided by the sum of all squares (not by its root); nothing if that is 0.
/// No input is an `ArgumentNullError`.
std::optional<std::vector<double>> Normalize(OptionalValues input);

/// The cosine between `pattern` and each input over their common length; 0 for an absent input.
/// Nothing if there is no pattern or no input.
std::optional<std::vector<double>> CosineSimilarities(Values pattern, const std::vector<OptionalValues>& inputs);

/// The squares of `CosineSimilarities`.
std::optional<std::vector<double>> TextSimilarities(Values pattern, const std::vector<OptionalValues>& inputs);

} // namespace Kelvor::Utility::Points
