#include "fuzz/support/Fuzzing.h"

#include "platform/core/Culture.h"

#include <QGuiApplication>
#include <QThreadPool>

#include <cstdint>

/// The font library keeps its configuration until the process ends.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: libFuzzer ends the process with `exit`, when Qt's own statics go in no fixed order.
    [[maybe_unused]] static const auto* const volatile application = new QGuiApplication(*argc, *argv);
    static const Platform::ScopedCulture culture("en_US");
    // One input must always take the same path.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzzing::Try({reinterpret_cast<const char*>(data), size});
    return 0;
}
