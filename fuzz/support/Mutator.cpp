// Changing bytes at random seldom turns a whole number into an extreme one, so every other mutation does just that.

#include "KelvorLibraryUWP/model/DataFileInfo.h"
#include "platform/core/Culture.h"

#include <cstring>
#include <limits>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

using Kelvor::DataFileInfo;
using Limits = std::numeric_limits<double>;

double ExtremeNumber(std::minstd_rand& random)
{
    constexpr double magnitudes[] = {0,
                                     Limits::denorm_min(),
                                     1e-300,
                                     1e-7,
                                     1,
                                     1 + Limits::epsilon(),
                                     3e9,
                                     1e16,
                                     1e39,
                                     1e200,
                                     1.7e308,
                                     Limits::infinity(),
                                     Limits::quiet_NaN()};
    const double magnitude = magnitudes[random() % std::size(magnitudes)];
    // One number in four is negated, which also gives minus zero and minus infinity.
    return random() % 4 == 0 ? -magnitude : magnitude;
}

/// The times and intensities of a data file end where its checksum begins.
void ReplaceSample(std::string& file, std::size_t near, double number)
{
    constexpr std::size_t trailer = DataFileInfo::ChecksumSize + DataFileInfo::EndOfFileString.size();
    // Counts back from the trailer in whole doubles, so one number is replaced and never parts of
    // two: a `near` of 20 gives 20 / 8 + 1 = 3, the third double from the end.
    const std::size_t fromEnd = trailer + (near / sizeof number + 1) * sizeof number;
    if (fromEnd <= file.size())
        std::memcpy(file.data() + file.size() - fromEnd, &number, sizeof number);
}

void ReplaceCell(std::string& table, std::size_t near, double number)
{
    // With no separator at or before `near`, `find_last_of` gives `npos`, and adding 1 wraps it to
    // 0, the first cell. In "a\tbc\td" a `near` of 3 gives the start 2.
    const std::size_t start = table.find_last_of("\t\r\n", near) + 1;
    // In the last cell the search gives `npos`; the count is then huge, and `replace` stops at the
    // end of the text.
    table.replace(start, table.find_first_of("\t\r\n", start) - start, Platform::FormatNumber(number));
}

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    std::minstd_rand random(seed);
    // Empty input must leave here, as the remainder by `size` below would divide by zero.
    if (size == 0 || random() % 2 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);

    std::string input(data, data + size);
    const auto replace = input.starts_with(DataFileInfo::IdentifierString) ? ReplaceSample : ReplaceCell;
    const std::size_t near = random() % size;
    replace(input, near, ExtremeNumber(random));
    // A longer cell can outgrow the buffer; `copy` cuts at `maxSize` and returns how much it
    // wrote.
    return input.copy(reinterpret_cast<char*>(data), maxSize);
}
