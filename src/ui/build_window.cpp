/*
 * Builds the window's controls once and wires them so that typing, the two word options and the
 * fill box stay in step. The Build and Another Layout buttons hand a request, read from the
 * controls at that moment, to a BuildSession that lives as long as the window. After each build
 * the main window's callback runs first, then ShowState copies the session's note, result and
 * details into the labels and the left-out box. ShowState also runs on each Open, so the All
 * option and Another Layout follow what changed while the window was hidden.
 */
#include "ui/build_window.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/qt/text.h"
#include "ui/controls.h"

namespace tg {

BuildWindow::BuildWindow(MainForm& form, ProgressReports& progress, std::function<void()> showState,
                         QWidget* parent)
    : QDialog(parent), form_(form), progress_(progress), showState_(std::move(showState)) {
    setObjectName("FrmBuild");
    setWindowTitle(kBuildTitle);
    setModal(false);
    setFont(ControlFont());
    auto* layout = new QVBoxLayout(this);

    auto* which = new QGroupBox("Words", this);
    auto* whichLayout = new QVBoxLayout(which);
    all_ = new QRadioButton(which);
    all_->setObjectName("optall");
    named_ = new QRadioButton("&These words of the list, one a line:", which);
    named_->setObjectName("optnamed");
    words_ = new QPlainTextEdit(which);
    words_->setObjectName("txtwords");
    words_->setTabChangesFocus(true);
    // 4500 by 2400 twips at 15 to a pixel is 300 by 160 logical pixels.
    words_->setMinimumSize(Px(4500), Px(2400));
    fill_ = new QCheckBox("&Fill the rest of the grid from the list", which);
    fill_->setObjectName("chkfill");
    fill_->setEnabled(false);
    (AllWordsOffered(form) ? all_ : named_)->setChecked(true);
    whichLayout->addWidget(all_);
    whichLayout->addWidget(named_);
    whichLayout->addWidget(words_);
    whichLayout->addWidget(fill_);
    layout->addWidget(which);
    connect(words_, &QPlainTextEdit::textChanged, this, &BuildWindow::WordsTyped);
    // The fill box is usable only while the typed words are chosen; Request also ignores it when
    // All is checked.
    connect(named_, &QRadioButton::toggled, fill_, &QCheckBox::setEnabled);
    // clicked comes only from the user, not from setChecked in WordsTyped, so after the first
    // click typing stops changing the box.
    connect(fill_, &QCheckBox::clicked, this, [this] { fillSetByUser_ = true; });

    keep_ = new QCheckBox("&Keep the words already in the grid", this);
    keep_->setObjectName("chkkeep");
    keep_->setChecked(true);
    layout->addWidget(keep_);

    note_ = new QLabel(this);
    note_->setObjectName("lblnote");
    note_->hide();
    layout->addWidget(note_);
    result_ = new QLabel(this);
    result_->setObjectName("lblresult");
    result_->setWordWrap(true);
    layout->addWidget(result_);
    leftOut_ = new QPlainTextEdit(this);
    leftOut_->setObjectName("txtleftout");
    leftOut_->setReadOnly(true);
    // 1200 twips, 80 pixels.
    leftOut_->setMinimumHeight(Px(1200));
    leftOut_->hide();
    layout->addWidget(leftOut_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* build = buttons->addButton("&Build", QDialogButtonBox::ActionRole);
    build->setObjectName("btnbuild");
    build->setDefault(true);
    another_ = buttons->addButton("Another &Layout", QDialogButtonBox::ActionRole);
    another_->setObjectName("btnanother");
    // ShowState enables it when the session says another layout can be built.
    another_->setEnabled(false);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName("btnclose");
    connect(build, &QPushButton::clicked, this, [this] { Build(false); });
    connect(another_, &QPushButton::clicked, this, [this] { Build(true); });
    // accept only hides the window; the object and its session stay, so reopening shows the last
    // result.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons);
    // Fills the texts and enabled states before the window is first shown.
    ShowState();
}

void BuildWindow::Open() {
    ShowState();
    show();
    // raise and activateWindow bring an already open window forward.
    raise();
    activateWindow();
}

void BuildWindow::ShowState() {
    const int count = form_.List1.Count();
    // With 120 words the option reads "&All words of the list (120)".
    all_->setText(count > 0 ? QString("&All words of the list (%1)").arg(count)
                            : QString("&All words of the list: the word list is empty"));
    all_->setEnabled(AllWordsOffered(form_));
    // A disabled option cannot stay chosen, so the choice moves to the typed words.
    if (!all_->isEnabled() && all_->isChecked()) named_->setChecked(true);
    another_->setEnabled(session_.CanBuildAnotherLayout(form_));
    note_->setText(QString::fromStdString(session_.note()));
    note_->setVisible(!session_.note().empty());
    result_->setText(QString::fromStdString(session_.result()));
    QStringList lines;
    for (const std::string& line : session_.details()) lines << QString::fromStdString(line);
    // setPlainText resets the box's scroll position and cursor, so the text is replaced only when
    // it differs.
    if (leftOut_->toPlainText() != lines.join('\n')) leftOut_->setPlainText(lines.join('\n'));
    leftOut_->setVisible(!lines.isEmpty());
}

void BuildWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Once: after that it opens where the user left it.
    if (placed_) return;
    placed_ = true;
    const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = main ? main->screen() : nullptr;
    // Without a parent or a screen the window stays where Qt puts it.
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QRect beside = main->frameGeometry();
    const QSize size = frameGeometry().size();
    constexpr int kGap = 8;
    // To the right of the main window, else below it, else where it stands.
    QPoint at(beside.right() + kGap, beside.top());
    // With the screen's room ending at x 1919, the main window's right edge at 1200 and a window
    // 800 wide, 1208 + 800 = 2008 passes 1919, so it goes below at the main window's left edge.
    if (at.x() + size.width() > room.right()) at = QPoint(beside.left(), beside.bottom() + kGap);
    // When even that passes the bottom of the screen's room, the window is not moved.
    if (at.y() + size.height() > room.bottom()) return;
    move(at);
}

void BuildWindow::WordsTyped() {
    // Counts the non-blank lines: "cat", an empty line and " dog " make 2.
    int typed = 0;
    for (const QString& line : words_->toPlainText().split('\n'))
        typed += line.trimmed().isEmpty() ? 0 : 1;
    // Typing words chooses them.
    if (typed > 0) named_->setChecked(true);
    // With 50 words in the list, 3 typed words check the fill, while 50 typed words uncheck it.
    if (!fillSetByUser_) fill_->setChecked(typed > 0 && form_.List1.Count() > typed);
}

BuildRequest BuildWindow::Request() const {
    BuildRequest request;
    request.allWords = all_->isChecked();
    request.namedWords = QtToText(words_->toPlainText());
    request.fill = !request.allWords && fill_->isChecked();
    request.keepWords = keep_->isChecked();
    return request;
}

void BuildWindow::Build(bool another) {
    // No second build starts from this window while one runs.
    setEnabled(false);
    if (another) {
        session_.AnotherLayout(form_, Request(), progress_);
    } else {
        session_.Build(form_, Request(), progress_);
    }
    setEnabled(true);
    // The main window's state goes first; Another Layout then depends on the history it shows.
    showState_();
    ShowState();
}

}  // namespace tg
