/*
 * Runs the GoogleMock tests inside a Qt core application, with the en_US culture in force.
 */
#include "platform/core/Culture.h"

#include <QCoreApplication>
#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const QCoreApplication application(argc, argv);
    const Platform::ScopedCulture culture("en_US");
    return RUN_ALL_TESTS();
}
