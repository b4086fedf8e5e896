/*
 * Shows a modal dialog that asks how to export the puzzle as a picture: blank squares or answers,
 * a resolution, and a transparent background. Every change to a control calls ShowChoice, which
 * reads the options back from the controls. ShowChoice shows the picture's size on paper in the
 * locale's unit, plus its pixel size for PNG, and renders a preview through the request's preview
 * callback. Ask runs the dialog and returns the options only when the user accepts.
 */
#include "ui/picture_options_window.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui/controls.h"

namespace tg {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kCentimetresPerInch = 2.54;
// The preview's box, in logical pixels.
constexpr int kPreviewWidth = 280;
constexpr int kPreviewHeight = 210;

// A length on paper in the unit of the user's locale.
QString PaperLength(double twips) {
    // Lengths arrive in twips. For example, 2880 twips is 2 inches, shown as "5.1" in a metric
    // locale and "2.00" elsewhere.
    const double inches = twips / kTwipsPerInch;
    if (QLocale().measurementSystem() == QLocale::MetricSystem)
        return QString::number(inches * kCentimetresPerInch, 'f', 1);
    return QString::number(inches, 'f', 2);
}

QString PaperUnit() {
    return QLocale().measurementSystem() == QLocale::MetricSystem ? "cm" : "in";
}

}  // namespace

PictureOptionsWindow::PictureOptionsWindow(const PictureRequest& request, QWidget* parent)
    : QDialog(parent), request_(request) {
    const bool png = request.format == PictureFormat::kPng;
    setObjectName("FrmPicture");
    setWindowTitle(png ? "PNG Image" : "SVG Image");
    setFont(ControlFont());
    auto* layout = new QHBoxLayout(this);

    preview_ = new QLabel(this);
    preview_->setObjectName("picpreview");
    preview_->setFixedSize(kPreviewWidth, kPreviewHeight);
    preview_->setAlignment(Qt::AlignCenter);
    // Mid grey around the picture shows where a transparent background lets it through.
    preview_->setStyleSheet("background-color: #a0a0a0;");
    layout->addWidget(preview_);

    auto* choices = new QVBoxLayout;
    auto* squares = new QGroupBox("Squares", this);
    auto* squaresLayout = new QVBoxLayout(squares);
    blank_ = new QRadioButton("&Blank, with the clue numbers (to solve)", squares);
    blank_->setObjectName("optblank");
    answers_ = new QRadioButton("&Filled with the answers (answer key)", squares);
    answers_->setObjectName("optanswers");
    // Blank squares are the default choice.
    blank_->setChecked(true);
    squaresLayout->addWidget(blank_);
    squaresLayout->addWidget(answers_);
    choices->addWidget(squares);

    auto* form = new QFormLayout;
    dotsPerInch_ = new QSpinBox(this);
    dotsPerInch_->setObjectName("spndpi");
    dotsPerInch_->setRange(kMinPictureDotsPerInch, kMaxPictureDotsPerInch);
    dotsPerInch_->setValue(kDefaultPictureDotsPerInch);
    dotsPerInch_->setSingleStep(50);
    dotsPerInch_->setSuffix(" dots per inch");
    form->addRow("&Resolution:", dotsPerInch_);
    size_ = new QLabel(this);
    size_->setObjectName("lblsize");
    form->addRow("Size:", size_);
    choices->addLayout(form);

    transparent_ = new QCheckBox("&Transparent background", this);
    transparent_->setObjectName("chktransparent");
    // A Black background covers the whole picture: nothing would show through.
    transparent_->setEnabled(request.backgroundStyle != kFillSolid);
    choices->addWidget(transparent_);
    if (!png) {
        auto* scales = new QLabel("An SVG image scales to any size and stays sharp.", this);
        scales->setWordWrap(true);
        choices->addWidget(scales);
    }
    choices->addStretch();

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* save = buttons->addButton("&Export", QDialogButtonBox::AcceptRole);
    save->setObjectName("btnexport");
    save->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setObjectName("btncancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    choices->addWidget(buttons);
    layout->addLayout(choices);

    connect(answers_, &QRadioButton::toggled, this, [this] { ShowChoice(); });
    connect(transparent_, &QCheckBox::toggled, this, [this] { ShowChoice(); });
    connect(dotsPerInch_, &QSpinBox::valueChanged, this, [this] { ShowChoice(); });
    // Called once now, so the size and the preview show before the first change.
    ShowChoice();
}

PictureOptions PictureOptionsWindow::Options() const {
    return PictureOptions{.answers = answers_->isChecked(),
                          .dotsPerInch = dotsPerInch_->value(),
                          .transparent = transparent_->isChecked()};
}

void PictureOptionsWindow::ShowChoice() {
    const PictureOptions options = Options();
    const PictureSize& size = request_.size;
    const QString paper = QString("%1 \u00d7 %2 %3")
                              .arg(PaperLength(size.width), PaperLength(size.height), PaperUnit());
    // Only a PNG has a fixed pixel size, which comes from the chosen dots per inch; an SVG shows
    // its size on paper alone.
    if (request_.format == PictureFormat::kPng) {
        size_->setText(QString("%1 \u00d7 %2 pixels, %3")
                           .arg(PicturePixels(size.width, options.dotsPerInch))
                           .arg(PicturePixels(size.height, options.dotsPerInch))
                           .arg(paper));
    } else {
        size_->setText(paper);
    }
    // The preview is the picture itself, at the resolution that fits it into its box.
    const double ratio = devicePixelRatioF();
    // The smaller of the two ratios makes both sides of the picture fit inside the box.
    const double fit = std::min(kPreviewWidth / size.width, kPreviewHeight / size.height);
    PictureOptions shown = options;
    // The resolution is multiplied by the device pixel ratio, so on a ratio-2 screen the image has
    // twice the pixels. setDevicePixelRatio below then draws it at the same logical size. The
    // value never falls below 1 dot per inch.
    shown.dotsPerInch = std::max(1, static_cast<int>(fit * kTwipsPerInch * ratio));
    const std::string bytes = request_.preview(shown);
    // The preview callback returns the picture as PNG bytes, whatever the chosen format.
    QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                    static_cast<int>(bytes.size()), "PNG");
    image.setDevicePixelRatio(ratio);
    preview_->setPixmap(QPixmap::fromImage(image));
}

std::optional<PictureOptions> PictureOptionsWindow::Ask(const PictureRequest& request,
                                                        QWidget* parent) {
    PictureOptionsWindow window(request, parent);
    // The window lives on the stack, so its options are read back after exec returns and before it
    // is destroyed.
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return window.Options();
}

}  // namespace tg
