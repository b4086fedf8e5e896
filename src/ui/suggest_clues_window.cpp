#include "ui/suggest_clues_window.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/qt/text.h"

namespace tg {

namespace {

enum Column { kWordColumn, kClueColumn, kSuggestionColumn, kTakeColumn, kColumnCount };

// The drop-down of a row's suggestion: its candidates, those of a base form with their label;
// choosing one puts its text alone in the box.
class SuggestionDelegate : public QStyledItemDelegate {
  public:
    SuggestionDelegate(SuggestClues& suggestions, QObject* parent)
        : QStyledItemDelegate(parent), suggestions_(suggestions) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->lineEdit()->setMaxLength(static_cast<int>(kClueCharacters));
        for (const ClueCandidate& c : suggestions_.Row(index.row()).candidates) {
            const QString text = TextToQt(c.text);
            box->addItem(c.baseForm.empty() ? text : text + "   (" + TextToQt(c.Label()) + ")",
                         text);
        }
        connect(box, &QComboBox::activated, box,
                [box](int i) { box->setEditText(box->itemData(i).toString()); });
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        static_cast<QComboBox*>(editor)->setEditText(TextToQt(suggestions_.Row(index.row()).clue));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }

  private:
    SuggestClues& suggestions_;
};

}  // namespace

// The rows of SuggestClues as a table; a row is looked up when the view first asks for its
// suggestion, that is when it comes into view.
class SuggestionModel : public QAbstractTableModel {
  public:
    SuggestionModel(SuggestClues& suggestions, QObject* parent)
        : QAbstractTableModel(parent), suggestions_(suggestions) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : suggestions_.RowCount();
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : kColumnCount;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
        switch (section) {
            case kWordColumn:
                return "Word";
            case kClueColumn:
                return "Clue";
            case kSuggestionColumn:
                return "Suggestion";
            default:
                return "Take";
        }
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (index.column() == kSuggestionColumn) flags |= Qt::ItemIsEditable;
        if (index.column() == kTakeColumn) flags |= Qt::ItemIsUserCheckable;
        return flags;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const int row = index.row();
        switch (index.column()) {
            case kWordColumn:
                return role == Qt::DisplayRole ? TextToQt(TrimRight(suggestions_.Word(row)))
                                               : QVariant();
            case kClueColumn:
                return role == Qt::DisplayRole ? TextToQt(suggestions_.CurrentClue(row))
                                               : QVariant();
            case kSuggestionColumn: {
                if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole)
                    return {};
                const SuggestionRow& r = suggestions_.Row(row);
                if (role == Qt::ToolTipRole) return TextToQt(Label(r));
                return TextToQt(r.clue);
            }
            default:
                if (role != Qt::CheckStateRole) return {};
                return suggestions_.Row(row).take ? Qt::Checked : Qt::Unchecked;
        }
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!index.isValid()) return false;
        SuggestionRow& r = suggestions_.Row(index.row());
        if (index.column() == kSuggestionColumn && role == Qt::EditRole) {
            r.clue = QtToText(value.toString()).substr(0, kClueCharacters);
            r.take = !Trim(r.clue).empty();
        } else if (index.column() == kTakeColumn && role == Qt::CheckStateRole) {
            r.take = value.toInt() == Qt::Checked;
        } else {
            return false;
        }
        r.chosen = true;
        emit dataChanged(this->index(index.row(), kSuggestionColumn),
                         this->index(index.row(), kTakeColumn));
        return true;
    }
    void Reset(const std::function<void()>& change) {
        beginResetModel();
        change();
        endResetModel();
    }

  private:
    // The base form a row's suggestion came through, when it is one of a base form.
    static std::string Label(const SuggestionRow& r) {
        for (const ClueCandidate& c : r.candidates)
            if (c.text == r.clue) return c.Label();
        return {};
    }

    SuggestClues& suggestions_;
};

SuggestCluesWindow::SuggestCluesWindow(MainForm& form, ClueFinder& finder,
                                       ProgressReports& progress, std::function<void()> showState,
                                       QWidget* parent)
    : QDialog(parent),
      suggestions_(form, finder),
      progress_(progress),
      showState_(std::move(showState)) {
    setObjectName("FormSuggestClues");
    setWindowTitle(kSuggestCluesTitle);
    resize(860, 520);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("Show:", this));
    scope_ = new QComboBox(this);
    scope_->setObjectName("cboScope");
    scope_->addItems({"Words without a clue", "All words", "Words in the grid"});
    top->addWidget(scope_);
    top->addStretch();
    layout->addLayout(top);

    model_ = new SuggestionModel(suggestions_, this);
    table_ = new QTableView(this);
    table_->setObjectName("tblSuggestions");
    table_->setModel(model_);
    table_->setItemDelegateForColumn(kSuggestionColumn, new SuggestionDelegate(suggestions_, this));
    table_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows of one height, never measured by their contents: the view asks only for the rows it
    // shows, so a list of any size opens at once.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table_->setColumnWidth(kWordColumn, 120);
    table_->setColumnWidth(kClueColumn, 200);
    table_->setColumnWidth(kSuggestionColumn, 340);
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_);

    auto* credit = new QLabel(kWordNetCredit, this);
    credit->setObjectName("lblCredit");
    credit->setWordWrap(true);
    layout->addWidget(credit);

    auto* buttons = new QHBoxLayout;
    auto* takeAll = new QPushButton("Take all first suggestions", this);
    takeAll->setObjectName("cmdTakeAll");
    auto* apply = new QPushButton("Apply", this);
    apply->setObjectName("cmdApply");
    auto* close = new QPushButton("Close", this);
    close->setObjectName("cmdClose");
    buttons->addWidget(takeAll);
    buttons->addStretch();
    buttons->addWidget(apply);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(scope_, &QComboBox::currentIndexChanged, this, [this](int index) {
        model_->Reset([&] { suggestions_.SetScope(static_cast<SuggestScope>(index)); });
    });
    connect(takeAll, &QPushButton::clicked, this, [this] { TakeAllFirst(); });
    connect(apply, &QPushButton::clicked, this, [this] { Apply(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

SuggestCluesWindow::~SuggestCluesWindow() = default;

void SuggestCluesWindow::TakeAllFirst() {
    model_->Reset([&] { suggestions_.TakeAllFirst(progress_); });
}

void SuggestCluesWindow::Apply() {
    suggestions_.Apply();
    model_->Reset([] {});
    showState_();
}

}  // namespace tg
