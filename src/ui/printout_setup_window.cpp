/*
 * Builds a fixed-size dialog whose controls are placed in twips and whose pictures come from three
 * surfaces owned by the window and drawn into by PrintoutSetup. Each control event goes through
 * Run, which calls one handler of setup_. ShowState then copies setup_'s label, text and selected
 * option back to the controls and repaints. The dialog accepts once setup_ reports Unloaded. The
 * surfaces must be built before setup_, which takes references to them, and the member order in
 * the header gives that.
 */
#include "ui/printout_setup_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/fonts.h"
#include "ui/controls.h"

namespace tg {
namespace {

const QColor kWindowColour(0xF0, 0xF0, 0xF0);

// A picture box without a border that shows a retained drawing.
class PictureBox : public QWidget {
  public:
    PictureBox(const QtSurface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
        // Tells Qt the box paints every pixel itself, so Qt does not clear the background before
        // each paint.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Nothing is drawn here: the box shows only what setup_ last drew into the surface, once
        // update is called.
        painter.drawImage(0, 0, surface_.image());
    }

  private:
    // Held by reference, so the surface belongs to the window that creates the box.
    const QtSurface& surface_;
};

// The first character of the user's decimal separator, when it is one of Latin-1.
char DecimalPoint() {
    // A decimal comma gives ','. A separator longer than one character, or one outside Latin-1,
    // falls back to '.'.
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point[0].unicode() < 256 ? static_cast<char>(point[0].unicode())
                                                         : '.';
}

}  // namespace

PrintoutSetupWindow::PrintoutSetupWindow(MainForm& form, QWidget* parent)
    : QDialog(parent),
      windowSurface_(kSetupClientWidth, kSetupClientHeight, kWindowColour),
      previewSurface_(kPreviewWidth, kPreviewHeight, Qt::white),
      sampleSurface_(kSampleWidth, kSampleHeight, Qt::white),
      setup_(form, windowSurface_, previewSurface_, sampleSurface_) {
    setObjectName("Frmscale");
    setWindowTitle("Scale Puzzle For PrintOut");
    // A fixed dialog border, a title and no buttons in it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(ControlFont());
    // The client size in twips, turned into pixels, so the window cannot be resized.
    setFixedSize(Px(kSetupClientWidth), Px(kSetupClientHeight));
    BuildControls();
    // Set before Load, so that Load already uses the user's separator.
    setup_.DecimalPoint = DecimalPoint();
    setup_.Load();
    // Fills the controls from the state that Load produced.
    ShowState();
}

void PrintoutSetupWindow::BuildControls() {
    MakeLabel(this, "Label2", "Designed By....", Twips(672, 96, 1740, 204));
    text1_ = new QLineEdit(this);
    text1_->setObjectName("Text1");
    text1_->setGeometry(Twips(576, 384, 2028, 300));
    // textEdited fires only on the user's typing, so ShowState setting the text never writes back
    // into setup_.
    connect(text1_, &QLineEdit::textEdited, this,
            [this](const QString& text) { setup_.Text1 = QtToText(text); });

    auto* frame = new QGroupBox("Puzzle Background", this);
    frame->setObjectName("Frame1");
    frame->setGeometry(Twips(384, 960, 2316, 3468));
    sample_ = new PictureBox(sampleSurface_, frame);
    sample_->setObjectName("pictbgrd");
    sample_->setGeometry(Twips(96, 288, kSampleWidth, kSampleHeight));
    const char* captions[] = {"Black", "Clear", "Lines"};
    const QRect places[] = {Twips(288, 2112, 1068, 300), Twips(288, 2592, 1068, 204),
                            Twips(288, 2976, 1068, 300)};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(captions[i], frame);
        option->setObjectName(QString("Option1(%1)").arg(i));
        option->setGeometry(places[i]);
        // clicked fires only on the user's action, so setChecked in ShowState never runs
        // ClickOption again. Each button passes its own index, 0 to 2.
        connect(option, &QRadioButton::clicked, this,
                [this, i] { Run([&] { setup_.ClickOption(i); }); });
        options_[i] = option;
    }

    const QFont signFont = FontFor("MS Sans Serif", 12, false);
    auto* decrease = MakeButton(this, "btnDecrease", "-", Twips(3168, 288, 300, 300));
    decrease->setFont(signFont);
    connect(decrease, &QPushButton::clicked, this,
            [this] { Run([&] { setup_.ClickDecrease(); }); });
    label1_ = MakeLabel(this, "Label1", "", Twips(3552, 288, 1836, 300), true);
    auto* increase = MakeButton(this, "btnincrease", "+", Twips(5472, 288, 300, 300));
    increase->setFont(signFont);
    connect(increase, &QPushButton::clicked, this,
            [this] { Run([&] { setup_.ClickIncrease(); }); });

    preview_ = new PictureBox(previewSurface_, this);
    preview_->setObjectName("pictscale");
    preview_->setGeometry(Twips(kPreviewLeft, kPreviewTop, kPreviewWidth, kPreviewHeight));

    auto* ok = MakeButton(this, "btnscaleok", "Ok", Twips(384, 4704, 1070, 350));
    connect(ok, &QPushButton::clicked, this, [this] { Run([&] { setup_.ClickOk(); }); });
    auto* cancel = MakeButton(this, "btnscalecancel", "Cancel", Twips(1824, 4704, 1068, 350));
    connect(cancel, &QPushButton::clicked, this, [this] { Run([&] { setup_.ClickCancel(); }); });
    auto* normal = MakeButton(this, "btnNormal", "Default", Twips(3936, 4704, 1068, 350));
    connect(normal, &QPushButton::clicked, this, [this] { Run([&] { setup_.ClickNormal(); }); });
    // Enter presses no button.
    for (auto* button : findChildren<QPushButton*>()) button->setAutoDefault(false);
}

void PrintoutSetupWindow::Run(const std::function<void()>& handler) {
    handler();
    ShowState();
    // Unloaded is set only by handlers such as Ok or Cancel; reject is empty, so this is the only
    // way the dialog closes.
    if (setup_.Unloaded) accept();
}

void PrintoutSetupWindow::ShowState() {
    label1_->setText(TextToQt(setup_.Label1));
    SetTextKeepingCursor(text1_, TextToQt(setup_.Text1));
    // A value outside 0 to 2, such as -1, leaves the radio buttons as they are.
    if (setup_.SelectedOption >= 0 && setup_.SelectedOption < 3) {
        options_[static_cast<std::size_t>(setup_.SelectedOption)]->setChecked(true);
    }
    // Repainting the window runs paintEvent, which redraws through setup_. The two boxes only copy
    // their surfaces again.
    update();
    preview_->update();
    sample_->update();
}

// The preview and its shadow are drawn anew whenever the window is painted.
void PrintoutSetupWindow::paintEvent(QPaintEvent*) {
    // Draws into windowSurface_ first, so the copy below shows the current state.
    setup_.Paint();
    QPainter painter(this);
    painter.drawImage(0, 0, windowSurface_.image());
}

}  // namespace tg
