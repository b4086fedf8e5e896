/*
 * Builds a modal window from an ImportQuestion, with the format preselected at the guess, the
 * header box and the list's choice set from it. Each change of format, header or minimum score
 * runs ShowPreview again. ShowPreview parses the window's own copy of the file's text for at most
 * twelve pairs, fills the table and enables Import only when a pair was found. Choice reads the
 * controls back as an ImportChoice, and Ask returns it only when the window was accepted.
 */
#include "ui/import_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <limits>

#include "platform/qt/text.h"
#include "ui/controls.h"

namespace tg {
namespace {

// The pairs the preview shows.
constexpr std::size_t kPreviewPairs = 12;

// The format's combo item pairs the enum with its shown name.
struct FormatName {
    ListFormat format;
    const char* name;
};

// The order here is the order of the combo's items; each item keeps its enum as item data, so
// Choice does not depend on the index.
constexpr FormatName kFormats[] = {
    {ListFormat::kPlain, "Plain list (one word a line)"},
    {ListFormat::kScored, "Scored list (word;score)"},
    {ListFormat::kTabSeparated, "Tab-separated (word, TAB, clue)"},
    {ListFormat::kCsv, "CSV (word,clue)"},
    {ListFormat::kCsvSemicolon, "CSV with semicolons (word;clue)"},
};

}  // namespace

ImportWindow::ImportWindow(const ImportQuestion& question, QWidget* parent)
    : QDialog(parent), text_(question.text) {
    setObjectName("FrmImport");
    setWindowTitle(kImportTitle);
    setFont(ControlFont());
    auto* layout = new QVBoxLayout(this);
    // The name is decoded as UTF-8 and shown as plain text, so characters that look like markup
    // appear as typed.
    auto* file = new QLabel(QString::fromUtf8(question.fileName), this);
    file->setObjectName("lblfile");
    file->setTextFormat(Qt::PlainText);
    layout->addWidget(file);

    auto* form = new QFormLayout;
    format_ = new QComboBox(this);
    format_->setObjectName("cboformat");
    for (const FormatName& f : kFormats) {
        format_->addItem(f.name, static_cast<int>(f.format));
        // A guess absent from the table leaves the first item, which a combo selects when it gets
        // its first item.
        if (f.format == question.guess) format_->setCurrentIndex(format_->count() - 1);
    }
    form->addRow("&Format:", format_);
    header_ = new QCheckBox("First row names the columns", this);
    header_->setObjectName("chkheader");
    header_->setChecked(question.header);
    form->addRow(QString(), header_);
    minimumScore_ = new QSpinBox(this);
    minimumScore_->setObjectName("spnscore");
    // A spin box's default range is 0 to 99; this one allows negative and large scores.
    minimumScore_->setRange(-1000000, 1000000);
    minimumScore_->setValue(kDefaultMinimumScore);
    form->addRow("&Minimum score:", minimumScore_);
    layout->addLayout(form);

    auto* heading = new QLabel("The first pairs as they will be stored:", this);
    layout->addWidget(heading);
    preview_ = new QTableWidget(0, 2, this);
    preview_->setObjectName("lstpreview");
    preview_->setHorizontalHeaderLabels({"Word", "Clue"});
    preview_->horizontalHeader()->setStretchLastSection(true);
    preview_->verticalHeader()->hide();
    // Each row is the font's height plus 4 pixels.
    preview_->verticalHeader()->setDefaultSectionSize(preview_->fontMetrics().height() + 4);
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->setSelectionMode(QAbstractItemView::NoSelection);
    // 6000 by 3000 twips, 400 by 200 pixels.
    preview_->setMinimumSize(Px(6000), Px(3000));
    layout->addWidget(preview_);
    previewNote_ = new QLabel(this);
    previewNote_->setObjectName("lblnote");
    layout->addWidget(previewNote_);

    auto* where = new QGroupBox("Where the words go", this);
    auto* whereLayout = new QVBoxLayout(where);
    replace_ = new QRadioButton("&Replace the list", where);
    replace_->setObjectName("optreplace");
    add_ = new QRadioButton("A&dd to the current list", where);
    add_->setObjectName("optadd");
    whereLayout->addWidget(replace_);
    whereLayout->addWidget(add_);
    // A list with words keeps them unless the user chooses otherwise.
    (question.listHasWords ? add_ : replace_)->setChecked(true);
    layout->addWidget(where);

    auto* buttons = new QDialogButtonBox(this);
    import_ = buttons->addButton("&Import", QDialogButtonBox::AcceptRole);
    import_->setObjectName("btnimport");
    import_->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName("btncancel");
    // Import has the accept role, so it emits accepted.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Connected only now: the values set above trigger no preview before preview_ and import_
    // exist.
    connect(format_, &QComboBox::currentIndexChanged, this, [this] { ShowPreview(); });
    connect(minimumScore_, &QSpinBox::valueChanged, this, [this] { ShowPreview(); });
    connect(header_, &QCheckBox::toggled, this, [this] { ShowPreview(); });
    ShowPreview();
}

ImportChoice ImportWindow::Choice() const {
    // The fields go in the order format, minimum score, replace, header.
    return ImportChoice{static_cast<ListFormat>(format_->currentData().toInt()),
                        minimumScore_->value(), replace_->isChecked(), header_->isChecked()};
}

void ImportWindow::ShowPreview() {
    const ImportChoice choice = Choice();
    // The minimum score applies only to a scored list; other formats grey it out.
    minimumScore_->setEnabled(choice.format == ListFormat::kScored);
    const auto pairs =
        ImportList(text_, choice.format, choice.header, choice.minimumScore, {}, kPreviewPairs);
    // The table is emptied first, so a failed parse leaves it empty.
    preview_->setRowCount(0);
    // Import needs a parse that succeeded and at least one word kept.
    import_->setEnabled(pairs && !pairs->words.empty());
    if (!pairs) return;
    preview_->setRowCount(static_cast<int>(pairs->words.size()));
    for (std::size_t i = 0; i < pairs->words.size(); ++i) {
        const int row = static_cast<int>(i);
        preview_->setItem(row, 0, new QTableWidgetItem(TextToQt(pairs->words[i])));
        preview_->setItem(row, 1, new QTableWidgetItem(TextToQt(pairs->clues[i])));
    }
    // A parse that succeeded but stored no word says so under the table.
    previewNote_->setText(pairs->words.empty() ? "No word of the file can be stored in this format."
                                               : QString());
}

std::optional<ImportChoice> ImportWindow::Ask(const ImportQuestion& question, QWidget* parent) {
    ImportWindow window(question, parent);
    // Cancel, Escape and the close box all give Rejected.
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    // The window still exists here, so its controls can be read.
    return window.Choice();
}

}  // namespace tg
