#pragma once

#include <QFont>
#include <string>

namespace tg {

// The Debian font that stands in for a font name of the original design ("MS Sans Serif",
// "Courier", "Small Fonts"), at the given size in points (96 logical pixels to the inch).
QFont FontFor(const std::string& name, double points, bool bold);

}  // namespace tg
