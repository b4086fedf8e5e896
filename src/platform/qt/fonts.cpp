/*
 * Lower-cases the requested name, maps Courier names to a monospace family and "small fonts" to
 * another sans family, and sizes the font in pixels at 96 to the inch.
 */
#include "platform/qt/fonts.h"

#include <QString>

namespace tg {

QFont FontFor(const std::string& name, double points, bool bold) {
    const QString requested = QString::fromStdString(name).toLower();
    QString family = "Liberation Sans";
    QFont::StyleHint hint = QFont::SansSerif;
    if (requested.startsWith("courier")) {
        family = "Liberation Mono";
        hint = QFont::Monospace;
    } else if (requested == "small fonts") {
        family = "DejaVu Sans";
    }
    QFont font(family);
    font.setStyleHint(hint);
    // For example, 12 points gives 12 * 96 / 72 = 16 pixels; a tiny size still gets 1 pixel.
    font.setPixelSize(qMax(1, qRound(points * 96.0 / 72.0)));
    font.setBold(bold);
    return font;
}

}  // namespace tg
