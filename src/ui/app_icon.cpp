/*
 * Loads the application's icon from an SVG kept in the Qt resources.
 */
#include "ui/app_icon.h"

namespace tg {

QIcon AppIcon() {
    return QIcon(":/icons/tessagram.svg");
}

}  // namespace tg
