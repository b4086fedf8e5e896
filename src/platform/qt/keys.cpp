/*
 * Translates Qt key events into the character codes and virtual-key codes of the old forms, and
 * hooks a widget's key events to handlers. Three mapping functions turn Qt keys into codes through
 * two tables. KeyHook is a child QObject that filters the widget's events, computes those codes
 * and hands them to the handlers set by OnKeyPress and OnKeyUp. A press whose handler returns
 * another character is swallowed and sent again as a new event, and a flag keeps the filter from
 * handling its own replay.
 */
#include "platform/qt/keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace tg {
namespace {

// Keys whose code is the same whatever the modifiers.
struct KeyCode {
    int qtKey;
    int code;
};

// Searched by VirtualKeyCode only after letters, digits, function keys and kSharedKeys. Shifted
// punctuation takes the code of its unshifted key: Key_Colon and Key_Semicolon both give 186.
constexpr KeyCode kKeyCodes[] = {
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, 9},
    {Qt::Key_Backtab, 9},
    {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},
    {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},
    {Qt::Key_AltGr, 18},
    {Qt::Key_Pause, 19},
    {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, 37},
    {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},
    {Qt::Key_Down, 40},
    {Qt::Key_Select, 41},
    {Qt::Key_Print, 42},
    {Qt::Key_Execute, 43},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},
    {Qt::Key_Help, 47},
    {Qt::Key_Meta, 91},
    {Qt::Key_Menu, 93},
    {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145},
    // The characters of the main keyboard with Shift, as the key that types them.
    {Qt::Key_ParenRight, 48},
    {Qt::Key_Exclam, 49},
    {Qt::Key_At, 50},
    {Qt::Key_NumberSign, 51},
    {Qt::Key_Dollar, 52},
    {Qt::Key_Percent, 53},
    {Qt::Key_AsciiCircum, 54},
    {Qt::Key_Ampersand, 55},
    {Qt::Key_ParenLeft, 57},
    {Qt::Key_Semicolon, 186},
    {Qt::Key_Colon, 186},
    {Qt::Key_Equal, 187},
    {Qt::Key_Less, 188},
    {Qt::Key_Underscore, 189},
    {Qt::Key_Greater, 190},
    {Qt::Key_Question, 191},
    {Qt::Key_QuoteLeft, 192},
    {Qt::Key_AsciiTilde, 192},
    {Qt::Key_BracketLeft, 219},
    {Qt::Key_BraceLeft, 219},
    {Qt::Key_Backslash, 220},
    {Qt::Key_Bar, 220},
    {Qt::Key_BracketRight, 221},
    {Qt::Key_BraceRight, 221},
    {Qt::Key_Apostrophe, 222},
    {Qt::Key_QuoteDbl, 222},
};

// Keys that the numeric keypad and the main keyboard share; the keypad has its own codes.
struct SharedKey {
    int qtKey;
    int mainCode;
    int keypadCode;
};

// The keypad modifier picks the column: '*' from the keypad gives 106, and from the main keyboard
// 56, the code of the 8 key that types it.
constexpr SharedKey kSharedKeys[] = {
    {Qt::Key_Asterisk, 56, 106}, {Qt::Key_Plus, 187, 107},   {Qt::Key_Comma, 188, 108},
    {Qt::Key_Minus, 189, 109},   {Qt::Key_Period, 190, 110}, {Qt::Key_Slash, 191, 111},
};

// Sends every key press and release of one widget to its handlers.
class KeyHook : public QObject {
  public:
    // The hook is the widget's child, so it is deleted with the widget. As an installed event
    // filter it sees the widget's key events before the widget does.
    explicit KeyHook(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

    // Reuses a hook already among the widget's children, so OnKeyPress and OnKeyUp share one
    // filter and setting one handler keeps the other.
    static KeyHook* Of(QWidget* widget) {
        for (QObject* child : widget->children())
            if (auto* hook = dynamic_cast<KeyHook*>(child)) return hook;
        return new KeyHook(widget);
    }

    KeyPressHandler onPress;
    KeyUpHandler onUp;

  protected:
    // Returning true swallows the event; returning false lets the widget handle it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The replayed event passes straight to the widget.
        if (replaying_) return false;
        if (event->type() == QEvent::KeyPress && onPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const int code = KeyPressCode(key->key(), key->modifiers(), key->text());
            // Keys that type no character, such as arrows, Tab or Delete, reach the widget without
            // the handler being asked.
            if (code == 0) return false;
            const int typed = onPress(code);
            // If the handler returns the same code, the widget gets the original event. Otherwise
            // the original is swallowed: a changed code from 1 to 255 is typed in its place, and 0
            // or any other value just drops the key.
            if (typed == code) return false;
            if (typed > 0 && typed < 256) Replay(watched, *key, typed);
            return true;
        }
        // Releases always go on to the widget, and auto-repeat releases are not reported. For
        // example, releasing Shift while Ctrl is held: the full mask is 3, the key's own bit is 1,
        // so the handler gets 2.
        if (event->type() == QEvent::KeyRelease && onUp) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // A released Shift no longer holds Shift down: the key's own bit goes.
            if (!key->isAutoRepeat())
                onUp(VirtualKeyCode(key->key(), key->modifiers()),
                     ShiftMask(key->key(), key->modifiers()) &
                         ~ShiftMask(key->key(), Qt::NoModifier));
        }
        return false;
    }

  private:
    // Types the changed character instead of the one the key produced.
    void Replay(QObject* target, const QKeyEvent& original, int code) {
        // Chooses the Qt key for the replacement: Backspace and Return for 8 and 13, the
        // upper-case key for a lower-case letter ('a' 97 becomes 65), else the code itself.
        int qtKey = code;
        QString text(QChar(static_cast<char16_t>(code)));
        if (code == 8) {
            qtKey = Qt::Key_Backspace;
        } else if (code == 13) {
            qtKey = Qt::Key_Return;
        } else if (code >= 'a' && code <= 'z') {
            qtKey = code - 32;
        }
        // Only the Shift modifier of the original event is carried over.
        QKeyEvent changed(QEvent::KeyPress, qtKey, original.modifiers() & Qt::ShiftModifier, text);
        // sendEvent delivers at once, through this same filter. The flag makes that pass return
        // false immediately, and it is cleared when delivery returns.
        replaying_ = true;
        QCoreApplication::sendEvent(target, &changed);
        replaying_ = false;
    }

    bool replaying_ = false;
};

}  // namespace

// A modifier key counts while it is itself the key going down: pressing Ctrl alone gives 2 even
// when Qt's modifiers do not include Control.
int ShiftMask(int qtKey, Qt::KeyboardModifiers modifiers) {
    int mask = 0;
    if (modifiers & Qt::ShiftModifier || qtKey == Qt::Key_Shift) mask |= 1;
    if (modifiers & Qt::ControlModifier || qtKey == Qt::Key_Control) mask |= 2;
    if (modifiers & Qt::AltModifier || qtKey == Qt::Key_Alt) mask |= 4;
    return mask;
}

int KeyPressCode(int qtKey, Qt::KeyboardModifiers modifiers, const QString& text) {
    // Backspace, Return and Escape give fixed codes whatever text Qt attached. Tab, Backtab and
    // Delete give 0, so the press handler never sees them.
    switch (qtKey) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Delete:
            return 0;
        default:
            break;
    }
    // Ctrl with a letter types a control character (copy 3, paste 22, cut 24).
    if ((modifiers & Qt::ControlModifier) && qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey - Qt::Key_A + 1;
    // A key with no text, such as a modifier alone, gives 0.
    if (text.isEmpty()) return 0;
    const char16_t c = text.at(0).unicode();
    // Text starting with character 127 also gives 0.
    if (c == 127) return 0;
    // Only the first character counts: 'é' (233) passes through, while '€' (8364) becomes '?'.
    return c < 256 ? c : '?';
}

// Order matters: the ranges come first, then the shared keys, whose code depends on the keypad,
// then the fixed table. Keypad '5' gives 53 - 48 + 96 = 101, and F3 gives 114.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers & Qt::KeypadModifier;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return keypad ? qtKey - '0' + 96 : qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return qtKey - Qt::Key_F1 + 112;
    for (const SharedKey& k : kSharedKeys)
        if (k.qtKey == qtKey) return keypad ? k.keypadCode : k.mainCode;
    for (const KeyCode& k : kKeyCodes)
        if (k.qtKey == qtKey) return k.code;
    return 0;
}

// Replaces any earlier press handler of the widget; the hook is created on first use.
void OnKeyPress(QWidget* widget, KeyPressHandler handler) {
    KeyHook::Of(widget)->onPress = std::move(handler);
}

void OnKeyUp(QWidget* widget, KeyUpHandler handler) {
    KeyHook::Of(widget)->onUp = std::move(handler);
}

}  // namespace tg
