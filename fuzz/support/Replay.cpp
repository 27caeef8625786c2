// Stands in for libFuzzer: hands a target every file in a folder.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv)
{
    // An empty folder is refused, or a run that tested nothing would look like a success.
    if (argc != 2 || std::filesystem::is_empty(argv[1])) {
        std::cerr << "Give one folder with inputs.\n";
        return 2;
    }
    // Copied first, since the initialiser may change the argument list.
    const std::filesystem::path folder = argv[1];
    LLVMFuzzerInitialize(&argc, &argv);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Printed before the run, so that after a crash the last name tells which input caused it.
        std::cerr << entry.path().string() << '\n';
        std::ifstream file(entry.path(), std::ios::binary);
        // Throws at once if the file did not open.
        file.exceptions(std::ios::failbit);
        const std::vector<std::uint8_t> input(std::istreambuf_iterator<char>(file), {});
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
}
