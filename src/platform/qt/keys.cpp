#include "platform/qt/keys.h"

namespace tg {

int ShiftMask(int qtKey, Qt::KeyboardModifiers modifiers) {
    int mask = 0;
    if (modifiers & Qt::ShiftModifier || qtKey == Qt::Key_Shift) mask |= 1;
    if (modifiers & Qt::ControlModifier || qtKey == Qt::Key_Control) mask |= 2;
    if (modifiers & Qt::AltModifier || qtKey == Qt::Key_Alt) mask |= 4;
    return mask;
}

int KeyPressCode(int qtKey, const QString& text) {
    switch (qtKey) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Delete:
            return 0;
        default:
            break;
    }
    if (text.isEmpty()) return 0;
    const char16_t c = text.at(0).unicode();
    if (c == 127) return 0;
    return c < 256 ? c : '?';
}

}  // namespace tg
