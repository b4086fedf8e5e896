#pragma once

#include <QWidget>
#include <functional>

#include "platform/qt/qt_surface.h"

namespace tg {

// The grid's picture box: shows the retained drawing, kept at the pixel ratio of the screen
// it is on, and reports mouse events in twips.
class GridView : public QWidget {
    Q_OBJECT
  public:
    GridView(QtSurface& surface, QWidget* parent);

    std::function<void(double x, double y)> onMouseUp = [](double, double) {};
    std::function<void()> onDoubleClick = [] {};

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QtSurface& surface_;
};

}  // namespace tg
