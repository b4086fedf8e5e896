/*
 * Builds a modal dialog of three check boxes, each with a wrapped explanation under it, plus
 * Export and Cancel buttons. Ask runs the dialog and reads the boxes into WebPageOptions only when
 * the user accepts.
 */
#include "ui/web_page_options_window.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/controls.h"

namespace tg {
namespace {

// A choice with a line under it that says what it does.
QCheckBox* AddChoice(QVBoxLayout* layout, QWidget* parent, const char* name, const QString& text,
                     const QString& explanation) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(name);
    layout->addWidget(box);
    auto* line = new QLabel(explanation, parent);
    line->setWordWrap(true);
    // The left margin of 24 indents the explanation under the box's text, and the bottom margin of
    // 6 separates it from the next choice.
    line->setContentsMargins(24, 0, 0, 6);
    layout->addWidget(line);
    return box;
}

}  // namespace

WebPageOptionsWindow::WebPageOptionsWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmWebPage");
    setWindowTitle("Web Page Options");
    setFont(ControlFont());
    auto* layout = new QVBoxLayout(this);
    noReveal_ = AddChoice(layout, this, "chknoreveal", "&No answers in the page (for a test)",
                          "Leaves out Check, Reveal and the solved message; the solver's "
                          "letters still print.");
    wordBank_ = AddChoice(layout, this, "chkwordbank", "&Word bank",
                          "Lists the answers in alphabetical order under the clues.");
    lengths_ = AddChoice(layout, this, "chklengths", "Word &lengths",
                         "Follows each clue with its answer's length: \"Cold dessert (8)\".");
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save = buttons->addButton("&Export", QDialogButtonBox::AcceptRole);
    save->setObjectName("btnexport");
    // Export is the default button, so Enter exports.
    save->setDefault(true);
    // The standard Cancel button has the reject role, so it emits rejected.
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName("btncancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

WebPageOptions WebPageOptionsWindow::Options() const {
    // Nothing ticks the boxes beforehand, so each option is false unless the user ticks it.
    return WebPageOptions{.noReveal = noReveal_->isChecked(),
                          .wordBank = wordBank_->isChecked(),
                          .lengths = lengths_->isChecked()};
}

std::optional<WebPageOptions> WebPageOptionsWindow::Ask(QWidget* parent) {
    WebPageOptionsWindow window(parent);
    // exec blocks until the dialog closes. Cancel, Escape or the close box give no options, and
    // the window is destroyed when Ask returns.
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.Options();
}

}  // namespace tg
