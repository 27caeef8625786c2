/*
 * Measures what the sessions are judged by: the least time that reading the files can be expected
 * to take, and the memory of the process. The floor reads and hashes the files in parallel, each
 * into its own new mapping, while the memory figures are asked from the system and the allocator.
 */
#include "bench/Meters.h"

#include "platform/core/Errors.h"
#include "platform/core/Md5.h"
#include "platform/core/Parallel.h"
#include "platform/core/StorageFile.h"

#include <fstream>
#include <malloc.h>
#include <sys/mman.h>

namespace Kelvor::Bench {
namespace {

/// Straight from the system: the allocator would hand out pages again that an earlier round has paid for.
class FreshMemory {
public:
    explicit FreshMemory(std::size_t size)
    {
        // Anonymous pages get physical memory only when first touched, so the cost of that falls
        // into the timed read. A size of 0 is refused and throws as well.
        void* start = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (start == MAP_FAILED)
            throw std::bad_alloc();
        _bytes = {static_cast<std::byte*>(start), size};
    }
    FreshMemory(const FreshMemory&) = delete;
    FreshMemory& operator=(const FreshMemory&) = delete;
    ~FreshMemory() { munmap(_bytes.data(), _bytes.size()); }

    std::span<std::byte> Bytes() const { return _bytes; }

private:
    std::span<std::byte> _bytes;
};

std::unique_ptr<FreshMemory> ReadAndHash(const std::string& path)
{
    const auto stream = Platform::StorageFile(path).OpenForRead();
    auto memory = std::make_unique<FreshMemory>(stream->Length());
    Platform::Md5 hash;
    // Hashes only as many bytes as were read.
    hash.Append(memory->Bytes().first(stream->Read(memory->Bytes())));
    hash.TakeHexDigest();
    return memory;
}

} // namespace

void MeasureFloor(const ExampleStudy::Study& study, Figures& figures)
{
    // Lives outside the timed work, so that unmapping the memory is not part of the floor.
    std::vector<std::unique_ptr<FreshMemory>> files(study.samples.size());
    figures.Time(Figure::Floor, [&] {
        // Each index fills its own slot, so the threads need no lock.
        Platform::ParallelFor(files.size(), [&](std::size_t i) { files[i] = ReadAndHash(study.samples[i].path); });
    });

    std::size_t bytes = 0;
    for (const auto& file : files)
        bytes += file->Bytes().size();
    figures.Add(Figure::FileBytes, static_cast<double>(bytes));
}

double PeakMemory()
{
    // Not from getrusage, whose figure a process inherits from the one that started it.
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The number follows its label and is in units of 1024 bytes: 2048 gives 2097152.
        if (double kibibytes; word == "VmHWM:" && status >> kibibytes)
            return kibibytes * 1024;
    }
    throw Platform::IOError("The system does not tell the peak memory.");
}

double HeapInUse()
{
    const auto heap = mallinfo2();
    // Large blocks are mapped on their own and missing from the first number, so the second adds
    // them.
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

} // namespace Kelvor::Bench
