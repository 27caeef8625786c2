#pragma once

#include "KelvorLibraryUWP/utility/IncrementalLoadingCollection.h"

namespace Kelvor::ViewModels {

/// The library's collection, but it also raises `CompleteLoading`.
template <class Source, class T>
class IncrementalLoadingCollection : public Kelvor::IncrementalLoadingCollection<Source, T> {
public:
    using Kelvor::IncrementalLoadingCollection<Source, T>::IncrementalLoadingCollection;

private:
    void OnLoaded() override { this->CompleteLoading.Raise(); }
};

} // namespace Kelvor::ViewModels
