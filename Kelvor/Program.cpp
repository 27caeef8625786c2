/*
 * Starts the application framework with a factory for App; the arguments have no effect.
 */
#include "Kelvor/Program.h"

#include "Kelvor/App.h"

int Kelvor::Program::Main(const std::vector<std::string>&)
{
    return Platform::Application::Start([] { return std::make_unique<App>(); });
}

int main(int argc, char** argv)
{
    return Kelvor::Program::Main({argv + 1, argv + argc});
}
