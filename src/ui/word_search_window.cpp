/*
 * Builds the word search window and wires each control to the WordSearch model held in search_.
 * Key-ups and button clicks go through Run, which calls one of the model's rules and then lets
 * ShowState copy TxtFind, TxtLast and LblLength back into the widgets. Each edit the user types is
 * written straight into the matching model field. The model holds the state and the widgets only
 * mirror it, so a rule's changes appear only after ShowState has run.
 */
#include "ui/word_search_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "platform/qt/keys.h"
#include "ui/controls.h"

namespace tg {
namespace {

// The client size, passed through Px to setFixedSize in the constructor, so the window cannot be
// resized.
constexpr int kClientWidth = 7275;
constexpr int kClientHeight = 2715;

// A one-letter box: text centred; no paste, no context menu and no editing shortcuts, so that
// only typing and the KeyUp rules change it.
QLineEdit* MakeLetterBox(QWidget* parent, const char* name, QRect geometry) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setAlignment(Qt::AlignCenter);
    box->setContextMenuPolicy(Qt::NoContextMenu);
    TakeKeysOnly(box);
    OnKeyPress(box, KeyPressSearchBox);
    return box;
}

}  // namespace

WordSearchWindow::WordSearchWindow(MainForm& form, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      search_(form) {
    setObjectName("FrmSearch");
    setWindowTitle("Word Search");
    // The close box destroys the window and search_ with it, while Exit only hides it.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(ControlFont());
    BuildControls();
    setFixedSize(Px(kClientWidth), Px(kClientHeight));
    // Fills the widgets from the model's starting state, so they match search_ before the first
    // event arrives.
    ShowState();
}

void WordSearchWindow::BuildControls() {
    MakeLabel(this, "lblLast", "Words ending with...", Twips(4032, 288, 1740, 300));
    txtLast_ = MakeLetterBox(this, "txtlast", Twips(5856, 288, 300, 300));
    OnKeyUp(txtLast_,
            [this](int code, int shift) { Run([&] { search_.KeyUpLast(code, shift); }); });
    // Qt emits textEdited during the key press and only for user edits, so the typed text reaches
    // TxtLast before the KeyUp rule reads it, and text set from code is not written back.
    connect(txtLast_, &QLineEdit::textEdited, this,
            [this](const QString& text) { search_.TxtLast = QtToText(text); });

    auto* letters = new QGroupBox("Search letters", this);
    letters->setObjectName("frame1");
    letters->setGeometry(Twips(288, 576, 6060, 600));
    for (int i = 0; i < kSearchBoxes; ++i) {
        // Boxes are spaced 288 units apart from an offset of 96 inside the frame: box 0 sits at x
        // 96 and box 2 at x 672.
        QLineEdit* box = MakeLetterBox(letters, "txtfind", Twips(96 + 288 * i, 192, 300, 300));
        // The index property records the box's position, while the handlers below use the captured
        // i.
        box->setProperty("index", i);
        OnKeyUp(box, [this, i](int code, int shift) {
            // Run's [&] captures the event values by reference, which holds because Run calls the
            // handler before it returns.
            Run([&] { search_.KeyUpFind(i, code, shift); });
        });
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString& text) {
            search_.TxtFind[static_cast<std::size_t>(i)] = QtToText(text);
        });
        txtFind_[static_cast<std::size_t>(i)] = box;
    }

    auto* lengths = new QGroupBox("Word Length", this);
    lengths->setObjectName("Frame2");
    lengths->setGeometry(Twips(288, 1344, 6636, 600));
    // Tab order runs through the search boxes, then the length buttons, All, Search, Clear and
    // Exit, and ends at the last-letter box.
    std::vector<QWidget*> order(txtFind_.begin(), txtFind_.end());
    for (int i = 0; i < kSearchBoxes; ++i) {
        QPushButton* button = MakeButton(lengths, "BtnNumber", QString::number(i + 1),
                                         Twips(96 + 288 * i, 192, 300, 300));
        button->setProperty("index", i);
        connect(button, &QPushButton::clicked, this,
                [this, i] { Run([&] { search_.ClickNumber(i); }); });
        order.push_back(button);
    }
    auto* all = MakeButton(lengths, "btnall", "All", Twips(5952, 192, 492, 300));
    connect(all, &QPushButton::clicked, this, [this] { Run([&] { search_.ClickAll(); }); });

    auto* find = MakeButton(this, "btnsearch", "Search", Twips(288, 2112, 876, 300));
    connect(find, &QPushButton::clicked, this, [this] { Run([&] { search_.ClickSearch(); }); });
    auto* clear = MakeButton(this, "btnclear", "Clear", Twips(1536, 2112, 972, 300));
    connect(clear, &QPushButton::clicked, this, [this] { Run([&] { search_.ClickClear(); }); });
    auto* exit = MakeButton(this, "btnexit", "Exit", Twips(3552, 2112, 684, 300));
    // Exit only hides the window, so search_ and everything typed stay for its next showing.
    connect(exit, &QPushButton::clicked, this, &QWidget::hide);
    lblLength_ = MakeLabel(this, "lbllength", "", Twips(5760, 2112, 1164, 300), true);

    order.insert(order.end(), {all, find, clear, exit, txtLast_});
    // Links each widget to the next, so n widgets take n - 1 setTabOrder calls.
    for (std::size_t i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
    txtFind_[0]->setFocus();
}

void WordSearchWindow::Run(const std::function<void()>& handler) {
    // The handler must run before ShowState so that the redraw shows the rule's result.
    handler();
    ShowState();
}

void WordSearchWindow::ShowState() {
    // Box i shows TxtFind entry i, by the same index.
    for (std::size_t i = 0; i < txtFind_.size(); ++i)
        SetTextKeepingCursor(txtFind_[i], TextToQt(search_.TxtFind[i]));
    SetTextKeepingCursor(txtLast_, TextToQt(search_.TxtLast));
    lblLength_->setText(TextToQt(search_.LblLength));
}

}  // namespace tg
