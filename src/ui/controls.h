#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <string>

#include "platform/qt/text.h"

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QWidget;

namespace tg {

class ListItems;

// Builders shared by every window: positions in twips (15 to a logical pixel), the control
// font, texts, and labels and buttons at their places.

inline constexpr double kTwipsPerPixel = 15.0;

int Px(double twips);
QRect Twips(int left, int top, int width, int height);

// The font of the controls: "MS Sans Serif" 8.25 points.
QFont ControlFont(bool bold = false);

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                  bool centredWithBorder = false);
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry);
// A list box showing items: one item selected at a time, never edited in place.
QListView* MakeList(QWidget* parent, const char* name, ListItems& items, QRect geometry);

// Limits what the user types into a text box to maxLength characters, as a text box's
// maximum length did: text that the program puts into the box is shown whole, however long.
void LimitTyping(QLineEdit* edit, int maxLength);

// Lets only the keys typed into a text box change it: every paste by the user (the paste keys
// Ctrl+V, Shift+Insert and the keyboard's own Paste key, the context menu's Paste, shown
// disabled, the middle button's paste of the selection and dropped text) and the text of
// input methods are refused.
void TakeKeysOnly(QLineEdit* edit);

// Shows a text in a box; the box keeps its cursor when the text is what it shows already.
void SetTextKeepingCursor(QLineEdit* edit, const QString& text);

}  // namespace tg
