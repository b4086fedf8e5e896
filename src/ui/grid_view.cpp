#include "ui/grid_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tg {

GridView::GridView(QtSurface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface_.SetDevicePixelRatio(devicePixelRatioF());
}

void GridView::paintEvent(QPaintEvent*) {
    // The drawing follows the window to a screen of another pixel ratio.
    surface_.SetDevicePixelRatio(devicePixelRatioF());
    QPainter painter(this);
    painter.drawImage(0, 0, surface_.image());
}

void GridView::mouseReleaseEvent(QMouseEvent* event) {
    onMouseUp(event->position().x() * 15.0, event->position().y() * 15.0);
    update();
}

void GridView::mouseDoubleClickEvent(QMouseEvent*) {
    onDoubleClick();
    update();
}

// Typing on the grid changes nothing.
void GridView::keyPressEvent(QKeyEvent* event) {
    event->accept();
}

}  // namespace tg
