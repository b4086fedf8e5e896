#pragma once

#include <QDialog>

namespace tg {

// The About box frmAbout: icon, title, version, description, a notice and OK. Modeless; OK,
// Enter, Escape and the close box destroy it.
class AboutWindow : public QDialog {
    Q_OBJECT
  public:
    explicit AboutWindow(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tg
