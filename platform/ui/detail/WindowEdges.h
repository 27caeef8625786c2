#pragma once

#include <QWidget>

#include <optional>

namespace Platform {

/// The outline of a frameless window, by which the user resizes it. It lies over the window and is hollow.
class WindowEdges final : public QWidget {
public:
    explicit WindowEdges(QWidget& window);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    /// A resize that the window makes itself, where the desktop cannot.
    struct Resize {
        Qt::Edges edges;
        QPoint press; ///< on the screen
        QRect start;
    };

    Qt::Edges EdgesAt(QPointF position) const;

    std::optional<Resize> _resize;
};

} // namespace Platform
