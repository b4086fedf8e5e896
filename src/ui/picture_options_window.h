#pragma once

#include <QDialog>
#include <optional>

#include "export/export_command.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace tg {

// The options of a picture of the grid, asked after the file is named: blank squares or the
// answers, the dots per inch with the size they give, and a transparent background (disabled
// on a Black background, where it changes nothing), beside a preview of the picture that
// follows every change.
class PictureOptionsWindow : public QDialog {
    Q_OBJECT
  public:
    PictureOptionsWindow(const PictureRequest& request, QWidget* parent);

    PictureOptions Options() const;
    // Shows the window modally; nothing when the user cancelled.
    static std::optional<PictureOptions> Ask(const PictureRequest& request, QWidget* parent);

  private:
    void ShowChoice();

    PictureRequest request_;
    QRadioButton* blank_ = nullptr;
    QRadioButton* answers_ = nullptr;
    QSpinBox* dotsPerInch_ = nullptr;
    QLabel* size_ = nullptr;
    QCheckBox* transparent_ = nullptr;
    QLabel* preview_ = nullptr;
};

}  // namespace tg
