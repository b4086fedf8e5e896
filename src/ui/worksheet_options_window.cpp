/*
 * Shows the worksheet options as check boxes and a group of page radio buttons, reads them back as
 * a WorksheetOptions, and keeps them between runs. Ask builds the dialog from the given options,
 * runs it modally and returns Options() only when OK ends it. ReadWorksheetOptions and
 * WriteWorksheetOptions keep the same fields under the Worksheet group of the user's QSettings.
 * The page choice is stored by its name from kWorksheetPagesNames.
 */
#include "ui/worksheet_options_window.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>

#include "ui/controls.h"

namespace tg {
namespace {

// Together these two names choose the per-user settings store, so changing either hides options
// saved earlier from ReadWorksheetOptions.
constexpr const char* kOrganisation = "tessagram";
constexpr const char* kApplication = "tessagram";

// Each call opens a new QSettings on the same per-user store, so the read and the write each open
// their own.
QSettings UserSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
}

QCheckBox* AddCheckBox(QWidget* parent, QVBoxLayout* layout, const char* name,
                       const QString& caption, bool checked) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    box->setChecked(checked);
    layout->addWidget(box);
    return box;
}

QRadioButton* AddRadioButton(QWidget* parent, QVBoxLayout* layout, const char* name,
                             const QString& caption, bool checked) {
    // Qt makes radio buttons that share a parent exclusive, so the three page buttons inside Pages
    // allow one choice.
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    button->setChecked(checked);
    layout->addWidget(button);
    return button;
}

}  // namespace

WorksheetOptionsWindow::WorksheetOptionsWindow(const WorksheetOptions& options, QWidget* parent)
    : QDialog(parent) {
    setObjectName("FrmWorksheet");
    setWindowTitle("Worksheet Options");
    setFont(ControlFont());
    auto* layout = new QVBoxLayout(this);

    auto* adds = new QGroupBox("For the class", this);
    auto* addsLayout = new QVBoxLayout(adds);
    // The & marks the Alt shortcut letter, so Alt+B toggles this box.
    wordBank_ = AddCheckBox(adds, addsLayout, "chkwordbank",
                            "Word &bank: the answers in alphabetical order under the clues",
                            options.wordBank);
    nameLine_ = AddCheckBox(adds, addsLayout, "chknameline",
                            "&Name and date line below the heading", options.nameLine);
    lengths_ = AddCheckBox(adds, addsLayout, "chklengths",
                           "Word &lengths after the clues: \"Cold dessert (8)\"", options.lengths);
    largePrint_ =
        AddCheckBox(adds, addsLayout, "chklargeprint",
                    "Lar&ge print: the clue lists 1.4 times the size", options.largePrint);
    layout->addWidget(adds);

    auto* pages = new QGroupBox("Pages", this);
    auto* pagesLayout = new QVBoxLayout(pages);
    // A button starts checked only when options.pages equals its value, so a value that matches
    // none leaves all three clear.
    both_ = AddRadioButton(pages, pagesLayout, "optboth", "Puzzle &and answers",
                           options.pages == WorksheetPages::kBoth);
    puzzleOnly_ = AddRadioButton(pages, pagesLayout, "optpuzzle", "&Puzzle only",
                                 options.pages == WorksheetPages::kPuzzleOnly);
    answersOnly_ = AddRadioButton(pages, pagesLayout, "optanswers", "Ans&wers only",
                                  options.pages == WorksheetPages::kAnswersOnly);
    layout->addWidget(pages);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QDialogButtonBox::Ok);
    ok->setObjectName("btnok");
    // As the default button, OK is pressed by Enter.
    ok->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName("btncancel");
    // These end exec() with Accepted or Rejected, which Ask turns into the options or nullopt.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Fixes the dialog at its layout's preferred size, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

WorksheetOptions WorksheetOptionsWindow::Options() const {
    // The ternary tests Puzzle only, then Answers only, and otherwise falls to kBoth, including
    // when no button is checked.
    return WorksheetOptions{.wordBank = wordBank_->isChecked(),
                            .nameLine = nameLine_->isChecked(),
                            .lengths = lengths_->isChecked(),
                            .largePrint = largePrint_->isChecked(),
                            .pages = puzzleOnly_->isChecked()    ? WorksheetPages::kPuzzleOnly
                                     : answersOnly_->isChecked() ? WorksheetPages::kAnswersOnly
                                                                 : WorksheetPages::kBoth};
}

std::optional<WorksheetOptions> WorksheetOptionsWindow::Ask(const WorksheetOptions& options,
                                                            QWidget* parent) {
    // The dialog lives on the stack, and Options() is read before it is destroyed at return.
    WorksheetOptionsWindow window(options, parent);
    // Cancel, Escape and the close box all give Rejected, hence nullopt, and the caller's options
    // stay as they were.
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.Options();
}

WorksheetOptions ReadWorksheetOptions() {
    QSettings settings = UserSettings();
    settings.beginGroup("Worksheet");
    // A flag missing from the store reads as false through the default passed to value().
    WorksheetOptions options{.wordBank = settings.value("WordBank", false).toBool(),
                             .nameLine = settings.value("NameLine", false).toBool(),
                             .lengths = settings.value("Lengths", false).toBool(),
                             .largePrint = settings.value("LargePrint", false).toBool()};
    // A missing or unknown Pages name matches no table entry, so pages keeps the value
    // WorksheetOptions gives it.
    const QString pages = settings.value("Pages").toString();
    for (const WorksheetPagesName& known : kWorksheetPagesNames)
        if (pages == known.name) options.pages = known.pages;
    return options;
}

// QSettings writes its changes out at the latest when settings is destroyed at the end of this
// function.
void WriteWorksheetOptions(const WorksheetOptions& options) {
    QSettings settings = UserSettings();
    settings.beginGroup("Worksheet");
    settings.setValue("WordBank", options.wordBank);
    settings.setValue("NameLine", options.nameLine);
    settings.setValue("Lengths", options.lengths);
    settings.setValue("LargePrint", options.largePrint);
    // Pages is saved by its name, and a pages value with no table entry writes no Pages key,
    // leaving any stored name as it was.
    for (const WorksheetPagesName& known : kWorksheetPagesNames)
        if (options.pages == known.pages) settings.setValue("Pages", known.name);
}

}  // namespace tg
