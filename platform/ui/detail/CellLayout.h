#pragma once

#include "platform/ui/UIElement.h"

#include <QGridLayout>

namespace Platform {

/// The layout of every panel and content control. It teaches Qt's grid layout the three kinds of track, and the
/// elements' margins, alignments and size limits.
class CellLayout final : public QGridLayout {
public:
    struct Track {
        GridLength length{1, GridUnitType::Star};
        double minimum = 0;
    };

    struct Cell {
        std::shared_ptr<UIElement> element;
        int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
    };

    /// The element's layout, made at first use.
    static CellLayout& Of(const UIElement& element);

    /// Replaces everything. No tracks stand for one that takes all the room; cells beyond the last track go into it.
    void Define(std::vector<Track> rows, std::vector<Track> columns, const std::vector<Cell>& cells);

private:
    explicit CellLayout(QWidget& widget);
};

} // namespace Platform
