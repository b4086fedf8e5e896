#include "ui/controls.h"

#include <QLabel>
#include <QPushButton>

#include "platform/qt/fonts.h"

namespace tg {

int Px(double twips) {
    return qRound(twips / kTwipsPerPixel);
}

QRect Twips(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

QFont ControlFont(bool bold) {
    return FontFor("MS Sans Serif", 8.25, bold);
}

QString Latin1(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToLatin1(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) out += c.unicode() < 256 ? static_cast<char>(c.unicode()) : '?';
    return out;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                  bool centredWithBorder) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(ControlFont());
    label->setGeometry(geometry);
    if (centredWithBorder) {
        label->setAlignment(Qt::AlignCenter);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    }
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(ControlFont());
    button->setGeometry(geometry);
    return button;
}

}  // namespace tg
