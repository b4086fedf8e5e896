#pragma once

#include <QString>
#include <Qt>

namespace tg {

// The shift state of a key that went down: 1 Shift, 2 Ctrl, 4 Alt, added. A modifier key
// counts as held while it goes down.
int ShiftMask(int qtKey, Qt::KeyboardModifiers modifiers);

// The character code a key press produces (Backspace 8, Enter 13, Escape 27), or 0 for a
// key that produces no character (arrows, Delete, a modifier alone).
int KeyPressCode(int qtKey, const QString& text);

}  // namespace tg
