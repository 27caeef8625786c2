/*
 * Routes changes of the bounds through the setters, which raise `PropertyChanged` after storing a
 * value that differs; setting an equal value stays silent.
 */
#include "KelvorLibraryUWP/model/TimeWindow.h"

#include "KelvorLibraryUWP/utility/Doubles.h"

namespace Kelvor {

TimeWindow& TimeWindow::operator=(const TimeWindow& other)
{
    Set(other);
    return *this;
}

void TimeWindow::set_start(double value)
{
    if (value == _start)
        return;
    _start = value;
    PropertyChanged.Raise("start");
}

void TimeWindow::set_end(double value)
{
    if (value == _end)
        return;
    _end = value;
    PropertyChanged.Raise("end");
}

void TimeWindow::Set(double start, double end)
{
    // The event for "start" is raised before the new end is stored.
    set_start(start);
    set_end(end);
}

void TimeWindow::Set(const TimeWindow* other)
{
    if (other)
        Set(*other);
}

std::int32_t TimeWindow::GetHashCode() const
{
    return Utility::HashDouble(_start) ^ Utility::HashDouble(_end);
}

} // namespace Kelvor
