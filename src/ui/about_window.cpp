/*
 * Builds the about dialog: the icon, a caption and texts taken from LoadAbout for the program's
 * version, a notice label and an OK button that accepts. Everything is placed in twips converted
 * with Px. The dialog deletes itself on close, keeps a fixed size and paints an etched separator
 * above the notice.
 */
#include "ui/about_window.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "model/about_box.h"
#include "platform/qt/fonts.h"
#include "platform/qt/qt_surface.h"
#include "ui/app_icon.h"
#include "ui/controls.h"

namespace tg {
namespace {

constexpr int kClientWidth = 5730;
constexpr int kClientHeight = 4275;
constexpr int kIconSide = 32;  // pixels
constexpr int kSeparatorY = 2978;
constexpr Colour kDarkGrey = 8421504;

// Each text label is aligned top-left and word-wrapped within its rectangle, and its text colour
// is set to black through the palette.
QLabel* MakeText(QWidget* parent, const char* name, const std::string& text, QRect geometry) {
    QLabel* label = MakeLabel(parent, name, TextToQt(text), geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToQColor(kBlack));
    label->setPalette(palette);
    return label;
}

}  // namespace

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmAbout");
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(ControlFont());

    auto* icon = new QLabel(this);
    icon->setObjectName("picIcon");
    icon->setPixmap(AppIcon().pixmap(QSize(kIconSide, kIconSide), devicePixelRatioF()));
    // The icon is placed in twips but sized in pixels, so it stays 32 pixels at any scale.
    icon->setGeometry(Px(240), Px(240), kIconSide, kIconSide);

    const AboutTexts texts = LoadAbout(ProgramVersion());
    setWindowTitle(TextToQt(texts.caption));
    QLabel* title = MakeText(this, "lblTitle", texts.title, Twips(1056, 240, 3888, 324));
    title->setFont(FontFor("MS Sans Serif", 12, true));
    MakeText(this, "lblVersion", texts.version, Twips(1056, 672, 3888, 228));
    MakeText(this, "lblDescription", texts.description, Twips(1056, 1056, 3888, 1740));
    MakeText(this, "lblDisclaim", kAboutNotice, Twips(1056, 3264, 2724, 732));

    auto* ok = MakeButton(this, "cmdOK", "OK", Twips(4224, 3360, 1260, 384));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    setGeometry(Px(2340), Px(1935), Px(kClientWidth), Px(kClientHeight));
    // Fixing the size to the geometry just set keeps the user from resizing the dialog.
    setFixedSize(size());
}

// The etched separator: a grey line over a white line two pixels wide.
void AboutWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int y = Px(kSeparatorY);
    // The grey row is painted after the white one and over its top row, so only the lower white
    // row shows; the grey runs on to 5660, past the white's end at 5645.
    painter.fillRect(QRect(QPoint(Px(96), y), QPoint(Px(5645), y + 1)), ToQColor(kWhite));
    painter.fillRect(QRect(QPoint(Px(96), y), QPoint(Px(5660), y)), ToQColor(kDarkGrey));
}

}  // namespace tg
