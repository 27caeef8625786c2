#pragma once

#include "KelvorLibraryUWP/model/Samples.h"
#include "KelvorLibraryUWP/utility/Points.h"

namespace Kelvor {

/// A time axis whose elements are mapped through anchors as they are read.
class CorrectedTime {
public:
    CorrectedTime(const Samples& originalTime, SharedAnchorMap anchors)
        : _originalTime(originalTime), _anchors(std::move(anchors))
    {}

    const SharedAnchorMap& Anchors() const { return _anchors; }
    void set_Anchors(SharedAnchorMap value) { _anchors = std::move(value); }
    void SetAnchors(SharedAnchorMap anchors) { set_Anchors(std::move(anchors)); }

    /// An index outside the axis is a `LookupError`.
    double operator[](int i) const;

private:
    Samples _originalTime;
    SharedAnchorMap _anchors;
};

} // namespace Kelvor
