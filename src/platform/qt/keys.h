#pragma once

#include <QObject>
#include <QString>
#include <Qt>
#include <functional>

class QWidget;

namespace tg {

// The shift state of a key that went down: 1 Shift, 2 Ctrl, 4 Alt, added. A modifier key
// counts as held while it goes down.
int ShiftMask(int qtKey, Qt::KeyboardModifiers modifiers);

// The character code a key press produces (Backspace 8, Enter 13, Escape 27, Ctrl with a
// letter 1 to 26), or 0 for a key that produces no character (Tab, arrows, Delete, a
// modifier alone). Characters outside Latin-1 give "?".
int KeyPressCode(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text);

// The virtual-key code of the old desktop platform for a key: letters 65-90, main digits
// 48-57, keypad 96-111, F1-F24 112-135, Backspace 8, Tab 9, Enter 13, Shift 16, Ctrl 17,
// Alt 18, the movement and editing keys 33-46, Print 42, punctuation as on a US keyboard
// (186-192, 219-222). Keys without a code give 0.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// The key events of a text box as the old forms delivered them. KeyPress: every key press
// that produces a character goes to the handler, which returns the character to type, a
// changed one, or 0 to drop the key. KeyUp: every release (not the repeats of a held key)
// goes to the handler with its virtual-key code and shift state. The hooks belong to the
// widget and go with it.
using KeyPressHandler = std::function<int(int code)>;
using KeyUpHandler = std::function<void(int keyCode, int shiftMask)>;
void OnKeyPress(QWidget* widget, KeyPressHandler handler);
void OnKeyUp(QWidget* widget, KeyUpHandler handler);

}  // namespace tg
