#pragma once

#include <QDialog>
#include <optional>

#include "export/web_page.h"

class QCheckBox;

namespace tg {

// The options of a web page, asked after the file is named: a page without the answers (for a
// test), a word bank under the clues, and the answers' lengths after the clues.
class WebPageOptionsWindow : public QDialog {
    Q_OBJECT
  public:
    explicit WebPageOptionsWindow(QWidget* parent);

    WebPageOptions Options() const;
    // Shows the window modally; nothing when the user cancelled.
    static std::optional<WebPageOptions> Ask(QWidget* parent);

  private:
    QCheckBox* noReveal_ = nullptr;
    QCheckBox* wordBank_ = nullptr;
    QCheckBox* lengths_ = nullptr;
};

}  // namespace tg
