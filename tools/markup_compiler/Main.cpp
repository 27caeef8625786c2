// Turns a view's markup into the C++ that connects and binds it. The build runs it; see kelvor_markup in cmake/.

#include "platform/core/StorageFile.h"
#include "tools/markup_compiler/CodeWriter.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace {

/// Leaves a file alone that is right already, so that a change of layout recompiles as little as possible.
void WriteIfDifferent(const std::string& path, const std::string& text)
{
    std::ostringstream present;
    present << std::ifstream(path).rdbuf();
    if (present.str() != text)
        Platform::StorageFile(path).ReplaceContents(text);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "Usage: markup_compiler View.xaml View.g.h View.g.hpp\n";
        return 2;
    }
    try {
        const auto document = Platform::MarkupDocument::Read(argv[1]);
        const MarkupCompiler::View view(document);
        WriteIfDifferent(argv[2], WriteHeader(view));
        WriteIfDifferent(argv[3], WriteDefinitions(view));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
