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
    all_ = new QRadioButton(QString("&All words of the list (%1)").arg(count), which);
    all_->setObjectName("optall");
    all_->setEnabled(AllWordsOffered(form));
    named_ = new QRadioButton("&These words of the list, one a line:", which);
    named_->setObjectName("optnamed");
    words_ = new QPlainTextEdit(which);
    words_->setObjectName("txtwords");
    words_->setTabChangesFocus(true);
    words_->setMinimumSize(Px(4500), Px(2400));
    (all_->isEnabled() ? all_ : named_)->setChecked(true);
    whichLayout->addWidget(all_);
    whichLayout->addWidget(named_);
    whichLayout->addWidget(words_);
    layout->addWidget(which);
    // Typing words chooses them.
    connect(words_, &QPlainTextEdit::textChanged, this, [this] {
        if (!words_->toPlainText().isEmpty()) named_->setChecked(true);
    });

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

void BuildWindow::Build(bool another) {
    BuildReport report;
    if (another) {
        report = AnotherLayoutCommand(form_, request_, progress_);
    } else {
        request_ = BuildRequest{};
        request_.allWords = all_->isChecked();
        request_.namedWords = QtToText(words_->toPlainText());
        request_.keepWords = keep_->isChecked();
        report = BuildPuzzleCommand(form_, request_, progress_);
    }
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
