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
    setFont(ControlFont());
    auto* layout = new QVBoxLayout(this);

    auto* which = new QGroupBox("Words", this);
    auto* whichLayout = new QVBoxLayout(which);
    const int count = form.List1.Count();
    all_ = new QRadioButton(count > 0 ? QString("&All words of the list (%1)").arg(count)
                                      : QString("&All words of the list: the word list is empty"),
                            which);
    all_->setObjectName("optall");
    all_->setEnabled(AllWordsOffered(form));
    named_ = new QRadioButton("&These words of the list, one a line:", which);
    named_->setObjectName("optnamed");
    words_ = new QPlainTextEdit(which);
    words_->setObjectName("txtwords");
    words_->setTabChangesFocus(true);
    words_->setMinimumSize(Px(4500), Px(2400));
    fill_ = new QCheckBox("&Fill the rest of the grid from the list", which);
    fill_->setObjectName("chkfill");
    fill_->setEnabled(false);
    (all_->isEnabled() ? all_ : named_)->setChecked(true);
    whichLayout->addWidget(all_);
    whichLayout->addWidget(named_);
    whichLayout->addWidget(words_);
    whichLayout->addWidget(fill_);
    layout->addWidget(which);
    connect(words_, &QPlainTextEdit::textChanged, this, &BuildWindow::WordsTyped);
    connect(named_, &QRadioButton::toggled, fill_, &QCheckBox::setEnabled);
    connect(fill_, &QCheckBox::clicked, this, [this] { fillSetByUser_ = true; });

    keep_ = new QCheckBox("&Keep the words already in the grid", this);
    keep_->setObjectName("chkkeep");
    keep_->setChecked(true);
    layout->addWidget(keep_);

    result_ = new QLabel(this);
    result_->setObjectName("lblresult");
    layout->addWidget(result_);
    leftOut_ = new QPlainTextEdit(this);
    leftOut_->setObjectName("txtleftout");
    leftOut_->setReadOnly(true);
    leftOut_->setMinimumHeight(Px(1200));
    leftOut_->hide();
    layout->addWidget(leftOut_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* build = buttons->addButton("&Build", QDialogButtonBox::ActionRole);
    build->setObjectName("btnbuild");
    build->setDefault(true);
    another_ = buttons->addButton("Another &Layout", QDialogButtonBox::ActionRole);
    another_->setObjectName("btnanother");
    another_->setEnabled(false);
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName("btnclose");
    connect(build, &QPushButton::clicked, this, [this] { Build(false); });
    connect(another_, &QPushButton::clicked, this, [this] { Build(true); });
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(buttons);
}

void BuildWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr;
    const QScreen* screen = main ? main->screen() : nullptr;
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const QRect beside = main->frameGeometry();
    const QSize size = frameGeometry().size();
    constexpr int kGap = 8;
    // To the right of the main window, else below it, else where it stands.
    QPoint at(beside.right() + kGap, beside.top());
    if (at.x() + size.width() > room.right()) at = QPoint(beside.left(), beside.bottom() + kGap);
    if (at.y() + size.height() > room.bottom()) return;
    move(at);
}

void BuildWindow::WordsTyped() {
    int typed = 0;
    for (const QString& line : words_->toPlainText().split('\n'))
        typed += line.trimmed().isEmpty() ? 0 : 1;
    // Typing words chooses them.
    if (typed > 0) named_->setChecked(true);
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
    BuildRequest request = Request();
    if (!request.allWords && words_->toPlainText().trimmed().isEmpty()) {
        result_->setText("Type the words to build, one a line.");
        leftOut_->hide();
        return;
    }
    BuildReport report;
    if (another) {
        // Another Layout builds what the window shows now, with the next seed.
        request.seed = request_.seed;
        report = AnotherLayoutCommand(form_, request, progress_);
    } else {
        report = BuildPuzzleCommand(form_, request, progress_);
    }
    request_ = request;
    showState_();
    ShowReport(report);
}

void BuildWindow::ShowReport(const BuildReport& report) {
    another_->setEnabled(report.built);
    if (!report.built && report.offered == 0) {
        result_->clear();
        leftOut_->hide();
        return;
    }
    result_->setText(QString::fromStdString(PlacedMessage(report)));
    QStringList lines;
    for (const BuildLeftOut& left : report.leftOut)
        lines << QString::fromUtf8(left.word + left.reason);
    leftOut_->setPlainText(lines.join('\n'));
    leftOut_->setVisible(!lines.isEmpty());
}

}  // namespace tg
