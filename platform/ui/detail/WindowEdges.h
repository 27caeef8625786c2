#pragma once

#include <QWidget>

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

private:
    Qt::Edges EdgesAt(QPointF position) const;
};

} // namespace Platform
