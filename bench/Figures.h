#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace Kelvor::Bench {

/// The figures' names. Times are in seconds, amounts of memory in bytes.
namespace Figure {
inline constexpr auto Floor = "floor", FileBytes = "files", Open = "open", LoadTargets = "targets",
                      LoadLibrary = "library", Deisotope = "deisotope", Anchor = "anchor",
                      ChannelTable = "channel-table", TargetTable = "target-table", Repaint = "repaint",
                      DragStep = "drag", ChooseChannel = "channel", Keystroke = "keystroke", PeakMemory = "peak",
                      HeapAfterClosing = "heap";
}

/// Every measurement that was taken of each figure.
class Figures {
public:
    void Add(const std::string& name, double value) { _values[name].push_back(value); }

    /// Adds the seconds that pass while `work` runs.
    void Time(const std::string& name, const std::function<void()>& work);

    /// A figure that was never measured is a `LookupError`.
    double Median(const std::string& name) const;

    /// Writes a line for each measurement, which `Read` adds to those that it has.
    void Write(std::ostream& out) const;
    void Read(std::istream& in);

private:
    std::map<std::string, std::vector<double>> _values;
};

} // namespace Kelvor::Bench
