#include "ui/suggest_clues_window.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/qt/text.h"

namespace tg {

namespace {

enum Column { kWordColumn, kClueColumn, kSuggestionColumn, kTakeColumn, kColumnCount };

// The label of the draft a row's box holds, when it is one of a base form.
std::string HeldLabel(const SuggestionRow& r) {
    for (const ClueCandidate& c : r.candidates)
        if (c.text == r.clue) return c.Label();
    return {};
}

// The drop-down of a row's suggestion: its candidates, those of a base form with their label;
// choosing one puts its text alone in the box. Shown, a row with more drafts than its box holds
// has a drop-down arrow and the number of its drafts. In an open box whose list is closed, Up,
// Down and the page keys go to another row, Tab leaves the table, and the wheel scrolls it.
class SuggestionDelegate : public QStyledItemDelegate {
  public:
    SuggestionDelegate(SuggestClues& suggestions, QTableView* table)
        : QStyledItemDelegate(table), suggestions_(suggestions), table_(table) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->lineEdit()->setMaxLength(static_cast<int>(kClueCharacters));
        for (const ClueCandidate& c : suggestions_.Row(index.row()).candidates)
            box->addItem(TextToQt(DraftCaption(c)), TextToQt(c.text));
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

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const SuggestionRow& r = suggestions_.Row(index.row());
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        const QString text = cell.text;
        cell.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget);
        const QFontMetrics metrics(cell.font);
        const bool selected = (cell.state & QStyle::State_Selected) != 0;
        const QPalette::ColorGroup group =
            (cell.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
        const QColor ink =
            cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
        QColor faint = ink;
        faint.setAlphaF(0.6f);

        int right = area.right();
        painter->save();
        if (r.MoreDrafts()) {
            // The arrow of a drop-down, and the number of drafts before it.
            const int arrowSize = std::max(8, metrics.height() * 3 / 5) / 2 * 2;
            right -= 2;
            const int top = area.center().y() - arrowSize / 4;
            const QPointF arrow[] = {{double(right - arrowSize), double(top)},
                                     {double(right), double(top)},
                                     {right - arrowSize / 2.0, top + arrowSize / 2.0}};
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::NoPen);
            painter->setBrush(ink);
            painter->drawPolygon(arrow, 3);
            right -= arrowSize + 4;
            const QString count = TextToQt(DraftCountText(r.candidates.size()));
            const int countWidth = metrics.horizontalAdvance(count);
            painter->setPen(faint);
            painter->drawText(QRect(right - countWidth, area.top(), countWidth, area.height()),
                              Qt::AlignVCenter | Qt::AlignRight, count);
            right -= countWidth + metrics.horizontalAdvance("  ");
        }
        QRect textArea = area;
        textArea.setRight(right);
        if (text.isEmpty() && r.candidates.empty()) {
            painter->setPen(faint);
            painter->drawText(
                textArea, Qt::AlignVCenter | Qt::AlignLeft,
                metrics.elidedText(kNoSuggestionText, Qt::ElideRight, textArea.width()));
        } else {
            painter->setPen(ink);
            const QString shown = metrics.elidedText(text, Qt::ElideRight, textArea.width());
            painter->drawText(textArea, Qt::AlignVCenter | Qt::AlignLeft, shown);
            // A draft of a base form says so after its text, where there is room.
            const QString label = TextToQt(HeldLabel(r));
            const int used = metrics.horizontalAdvance(shown + "  ");
            if (!label.isEmpty() && shown == text && used < textArea.width()) {
                painter->setPen(faint);
                painter->drawText(
                    textArea.adjusted(used, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                    metrics.elidedText("(" + label + ")", Qt::ElideRight, textArea.width() - used));
            }
        }
        painter->restore();
    }

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* box = qobject_cast<QComboBox*>(object);
        // With its list open, the keys and the wheel go through the list.
        if (!box || box->view()->isVisible())
            return QStyledItemDelegate::eventFilter(object, event);
        if (event->type() == QEvent::Wheel) {
            // The wheel scrolls the table; it never turns the box to another draft unseen.
            QCoreApplication::sendEvent(table_->viewport(), event);
            return true;
        }
        if (event->type() != QEvent::KeyPress)
            return QStyledItemDelegate::eventFilter(object, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::AltModifier | Qt::ControlModifier));
        const int row = table_->currentIndex().row();
        switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown: {
                if (!plain) return QStyledItemDelegate::eventFilter(object, event);
                // At the first or last row the box stays open, on its own draft.
                const bool up = key->key() == Qt::Key_Up || key->key() == Qt::Key_PageUp;
                if (up ? row <= 0 : row + 1 >= table_->model()->rowCount()) return true;
                break;
            }
            case Qt::Key_Tab:
            case Qt::Key_Backtab:
                break;
            default:
                return QStyledItemDelegate::eventFilter(object, event);
        }
        emit commitData(box);
        emit closeEditor(box, QAbstractItemDelegate::NoHint);
        // The table moves to another row (whose box opens), or passes Tab on to the widget
        // after it.
        QKeyEvent moved(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(table_, &moved);
        return true;
    }

  private:
    SuggestClues& suggestions_;
    QTableView* table_;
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
                if (role != Qt::ToolTipRole) return TextToQt(r.clue);
                QString tip = TextToQt(HeldLabel(r));
                if (!r.candidates.empty())
                    tip +=
                        (tip.isEmpty() ? "" : "; ") + TextToQt(DraftCountText(r.candidates.size()));
                return tip;
            }
            default:
                if (role != Qt::CheckStateRole) return {};
                return suggestions_.Row(row).take ? Qt::Checked : Qt::Unchecked;
        }
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!index.isValid()) return false;
        if (index.column() == kSuggestionColumn && role == Qt::EditRole)
            suggestions_.Choose(index.row(), QtToText(value.toString()));
        else if (index.column() == kTakeColumn && role == Qt::CheckStateRole)
            suggestions_.Tick(index.row(), value.toInt() == Qt::Checked);
        else
            return false;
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
    resize(920, 520);
    auto* layout = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* show = new QLabel("&Show:", this);
    top->addWidget(show);
    scope_ = new QComboBox(this);
    scope_->setObjectName("cboScope");
    scope_->addItems({"Words without a clue", "All words", "Words in the grid"});
    show->setBuddy(scope_);
    top->addWidget(scope_);
    top->addStretch();
    layout->addLayout(top);

    model_ = new SuggestionModel(suggestions_, this);
    table_ = new QTableView(this);
    table_->setObjectName("tblSuggestions");
    table_->setModel(model_);
    table_->setItemDelegateForColumn(kSuggestionColumn,
                                     new SuggestionDelegate(suggestions_, table_));
    table_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes on to the buttons; the arrow keys move within the table.
    table_->setTabKeyNavigation(false);
    // Rows of one height, never measured by their contents: the view asks only for the rows it
    // shows, so a list of any size opens at once.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    table_->setColumnWidth(kWordColumn, 120);
    table_->setColumnWidth(kClueColumn, 200);
    table_->setColumnWidth(kSuggestionColumn, 440);
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_);

    auto* credit = new QLabel(kWordNetCredit, this);
    credit->setObjectName("lblCredit");
    credit->setWordWrap(true);
    layout->addWidget(credit);

    auto* buttons = new QHBoxLayout;
    auto* takeAll = new QPushButton("&Take all first suggestions", this);
    takeAll->setObjectName("cmdTakeAll");
    applied_ = new QLabel(this);
    applied_->setObjectName("lblApplied");
    auto* apply = new QPushButton("&Apply", this);
    apply->setObjectName("cmdApply");
    auto* close = new QPushButton("&Close", this);
    close->setObjectName("cmdClose");
    // No default button: Enter, meant for a row, must never press one.
    for (QPushButton* button : {takeAll, apply, close}) button->setAutoDefault(false);
    buttons->addWidget(takeAll);
    buttons->addSpacing(12);
    buttons->addWidget(applied_, 1);
    buttons->addWidget(apply);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    connect(scope_, &QComboBox::currentIndexChanged, this, [this](int index) {
        CloseEdit();
        model_->Reset([&] { suggestions_.SetScope(static_cast<SuggestScope>(index)); });
    });
    connect(takeAll, &QPushButton::clicked, this, [this] { TakeAllFirst(); });
    connect(apply, &QPushButton::clicked, this, [this] { Apply(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

// A box left open would hand its text to the rows as the window goes, after they are gone.
SuggestCluesWindow::~SuggestCluesWindow() {
    CloseEdit();
}

void SuggestCluesWindow::CloseEdit() {
    // The view's editor of the current cell, when one is open.
    QWidget* editor = table_->indexWidget(table_->currentIndex());
    if (!editor) return;
    QAbstractItemDelegate* delegate = table_->itemDelegateForColumn(kSuggestionColumn);
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void SuggestCluesWindow::TakeAllFirst() {
    CloseEdit();
    model_->Reset([&] { suggestions_.TakeAllFirst(progress_); });
}

void SuggestCluesWindow::Apply() {
    CloseEdit();
    std::size_t given = 0;
    // The words given a clue leave the view of words without one.
    model_->Reset([&] {
        given = suggestions_.Apply();
        suggestions_.SetScope(suggestions_.scope());
    });
    applied_->setText(TextToQt(GaveCluesText(given)));
    showState_();
}

void SuggestCluesWindow::reject() {
    CloseEdit();
    if (!suggestions_.Close()) return;
    showState_();
    QDialog::reject();
}

}  // namespace tg
