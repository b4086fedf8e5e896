#include "ui/word_list_editor_window.h"

#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <utility>

#include "commands/word_list_editor_commands.h"
#include "platform/qt/keys.h"
#include "ui/controls.h"

namespace tg {
namespace {

constexpr int kClientLeft = 1350;
constexpr int kClientTop = 2115;
constexpr int kClientWidth = 6795;
constexpr int kClientHeight = 3930;

QLineEdit* MakeBox(QWidget* parent, const char* name, QRect geometry, int maxLength) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    LimitTyping(box, maxLength);
    TakeKeysOnly(box);
    return box;
}

}  // namespace

WordListEditorWindow::WordListEditorWindow(MainForm& form, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), editor_(form) {
    setObjectName("FormEdit");
    setFont(ControlFont());
    BuildControls();
    setGeometry(Px(kClientLeft), Px(kClientTop), Px(kClientWidth), Px(kClientHeight));
    setFixedSize(size());
    ShowState();
}

void WordListEditorWindow::BuildControls() {
    auto* frame = new QGroupBox("Clue", this);
    frame->setObjectName("Frame1");
    frame->setGeometry(Twips(216, 120, 6372, 708));
    lblClue_ = MakeLabel(frame, "lblclue", "", Twips(96, 240, 6132, 288));
    lblClue_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The window background colour of the system, as text boxes have it: white, not grey.
    QPalette palette = lblClue_->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    lblClue_->setPalette(palette);
    lblClue_->setAutoFillBackground(true);

    MakeLabel(this, "Label1", "Puzzle WORD", Twips(288, 1536, 1932, 252));
    txtAnswer_ = MakeBox(this, "txtanswer", Twips(192, 1875, 3372, 288), kMaxWordLength);
    OnKeyPress(txtAnswer_, [this](int code) { return editor_.KeyPressAnswer(code); });
    connect(txtAnswer_, &QLineEdit::textEdited, this,
            [this](const QString& text) { editor_.TxtAnswer = QtToText(text); });

    MakeLabel(this, "Label2", "Puzzle CLUE", Twips(315, 2400, 1095, 255));
    txtClue_ = MakeBox(this, "txtclue", Twips(240, 2712, 6252, 288), kMaxClueLength);
    OnKeyPress(txtClue_, [this](int code) { return editor_.KeyPressClue(code); });
    connect(txtClue_, &QLineEdit::textEdited, this,
            [this](const QString& text) { editor_.TxtClue = QtToText(text); });

    list1_ = MakeList(this, "List1", editor_.List1, Twips(4320, 972, 2052, 1065));
    // The clues' list box is part of the window but never shown.
    MakeList(this, "List2", editor_.List2, Twips(4320, 2160, 1908, 225))->hide();
    // A click is a change of the selected word, by mouse or by key; a list that is refilled,
    // or the focus arriving in it, selects nothing.
    // Run passes the selected row on: the first press of a double-click selects its word.
    connect(list1_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (SelectedRow() >= 0) Run([&] { editor_.ClickList1(); });
    });
    // A click on the word that is selected already is a click too; it selects nothing new.
    connect(list1_, &QListView::clicked, this, [this] {
        if (SelectedRow() >= 0) Run([&] { editor_.ClickList1(); });
    });
    connect(list1_, &QListView::doubleClicked, this,
            [this] { Run([&] { editor_.DblClickList1(); }); });

    auto* add = MakeButton(this, "btnAdd", "Add", Twips(600, 3240, 1150, 350));
    connect(add, &QPushButton::clicked, this, [this] { Run([&] { editor_.ClickAdd(); }); });
    auto* remove = MakeButton(this, "btndelete", "Delete", Twips(2760, 3240, 1150, 350));
    connect(remove, &QPushButton::clicked, this, [this] { Run([&] { editor_.ClickDelete(); }); });
    auto* exit = MakeButton(this, "btnexit", "Exit", Twips(4920, 3240, 1150, 350));
    connect(exit, &QPushButton::clicked, this,
            [this] { Run([&] { ExitWordListEditor(editor_); }); });

    QWidget* order[] = {txtAnswer_, txtClue_, exit, remove, list1_, add};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
    txtAnswer_->setFocus();
}

void WordListEditorWindow::Open() {
    Run([&] { OpenWordListEditor(editor_); });
    if (isVisible()) {
        raise();
        activateWindow();
    }
}

int WordListEditorWindow::SelectedRow() const {
    const QModelIndexList selected = list1_->selectionModel()->selectedRows();
    return selected.isEmpty() ? -1 : selected.first().row();
}

void WordListEditorWindow::Run(const std::function<void()>& handler) {
    // A list that changes under a handler moves its selection: no click of the user's.
    if (running_) return;
    running_ = true;
    editor_.List1Index = SelectedRow();
    handler();
    ShowState();
    running_ = false;
    changed();
}

void WordListEditorWindow::ShowState() {
    const bool wasRunning = std::exchange(running_, true);
    setWindowTitle(QFile::decodeName(QByteArray::fromStdString(editor_.Caption)));
    lblClue_->setText(TextToQt(editor_.LblClue));
    SetTextKeepingCursor(txtAnswer_, TextToQt(editor_.TxtAnswer));
    SetTextKeepingCursor(txtClue_, TextToQt(editor_.TxtClue));
    // A deleted word leaves nothing selected.
    if (editor_.List1Index < 0) list1_->selectionModel()->clear();
    if (editor_.Visible && !isVisible()) show();
    if (!editor_.Visible && isVisible()) hide();
    if (editor_.FocusOnAnswer && editor_.Visible) {
        editor_.FocusOnAnswer = false;
        txtAnswer_->setFocus();
    }
    running_ = wasRunning;
}

void WordListEditorWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

}  // namespace tg
