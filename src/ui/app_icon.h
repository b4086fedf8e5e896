#pragma once

#include <QIcon>

namespace tg {

// The application's icon, a small crossword grid, drawn from its SVG at any size.
QIcon AppIcon();

}  // namespace tg
