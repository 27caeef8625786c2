/*
 * Splits the version text set at build time into four numbers; parts that it lacks are 0.
 */
#include "platform/ui/Package.h"

#include <QVersionNumber>

namespace Platform {

PackageVersion Package::Version()
{
    const auto version = QVersionNumber::fromString(QStringLiteral(KELVOR_VERSION));
    const auto part = [&](int index) { return static_cast<std::uint16_t>(version.segmentAt(index)); };
    return {part(0), part(1), part(2), part(3)};
}

} // namespace Platform
