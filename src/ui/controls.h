#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <string>

#include "platform/qt/latin1.h"

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QWidget;

namespace tg {

class ListItems;

// Builders shared by every window: positions in twips (15 to a logical pixel), the control
// font, Latin-1 texts, and labels and buttons at their places.

inline constexpr double kTwipsPerPixel = 15.0;

int Px(double twips);
QRect Twips(int left, int top, int width, int height);

// The font of the controls: "MS Sans Serif" 8.25 points.
QFont ControlFont(bool bold = false);

// Characters outside Latin-1 become "?".
std::string ToLatin1(const QString& text);

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                  bool centredWithBorder = false);
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry);
// A list box showing items: one item selected at a time, never edited in place.
QListView* MakeList(QWidget* parent, const char* name, ListItems& items, QRect geometry);

// Limits what the user types into a text box to maxLength characters, as a text box's
// maximum length did: text that the program puts into the box is shown whole, however long.
void LimitTyping(QLineEdit* edit, int maxLength);

// Refuses every paste into a text box by the user: the paste keys (Ctrl+V, Shift+Insert and
// the keyboard's own Paste key), the context menu's Paste (shown disabled), the middle
// button's paste of the selection and dropped text.
void RefusePaste(QLineEdit* edit);

// Shows a text in a box; the box keeps its cursor when the text is what it shows already.
void SetTextKeepingCursor(QLineEdit* edit, const QString& text);

}  // namespace tg
