#include "ui/grid_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tg {

GridView::GridView(QtSurface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GridView::paintEvent(QPaintEvent*) {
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
