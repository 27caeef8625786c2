#include "platform/core/Culture.h"
#include "platform/core/Errors.h"
#include "platform/ui/Window.h"
#include "tools/driver/WindowDriver.h"

#include <QApplication>
#include <QClipboard>
#include <gmock/gmock.h>

namespace {

/// Gives each test a new window and an empty clipboard, and fails it on any error that it does not expect.
class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        Platform::SetErrorReporter([](const std::string& error) { ADD_FAILURE() << "Reported error: " << error; });
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        Platform::Window::DestroyCurrent();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QGuiApplication::clipboard()->clear();
    }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    Driver::UseOffScreenDisplay();
    const QApplication application(argc, argv);
    const Platform::ScopedCulture culture("en_US");
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    return RUN_ALL_TESTS();
}
