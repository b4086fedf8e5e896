#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/dialogs.h"
#include "platform/surface.h"

namespace tg {

inline constexpr int kHelpEntryCount = 11;
// The line break inside a help message: line feed, then carriage return.
inline constexpr const char* kHelpLineBreak = "\n\r";

// One command explained in the help window.
struct HelpEntry {
    std::string caption;  // the label's caption
    std::string title;    // the message box's title
    std::string text;     // the message lines joined by kHelpLineBreak
};

// The eleven entries, by the index of their label.
const std::array<HelpEntry, kHelpEntryCount>& HelpEntries();

// A rectangle in twips: left and top within the window's client area, width and height.
struct TwipsRect {
    int left, top, width, height;
    bool operator==(const TwipsRect&) const = default;
};

// A drawn line in twips, from (x1, y1) to (x2, y2).
struct TwipsLine {
    const char* name;
    int x1, y1, x2, y2;
};

inline constexpr int kHelpLineCount = 8;

// The help contents window frmhelp without its widgets: the labels' places and colours, the
// drawn lines, the window's outer height, and what hovering and clicking do.
class HelpForm {
  public:
    explicit HelpForm(Dialogs& dialogs);

    Dialogs& dialogs;
    // Sets the pointer of label i: the pointing hand when hand is true, else the arrow.
    std::function<void(int index, bool hand)> SetLabelPointer = [](int, bool) {};

    // lblhelp(0) to lblhelp(10). Load sets the tops of the labels 1 to 7 and 9.
    std::array<TwipsRect, kHelpEntryCount> LabelRect;
    std::array<Colour, kHelpEntryCount> LabelColor;
    // Line1 to Line8 in the order of the window's table; Load moves the bottom of the File
    // column.
    std::array<TwipsLine, kHelpLineCount> Lines;
    // The window's height with its caption bar and borders, set by Load.
    int OuterHeight = 0;

    // Lays out the File column and the window from the labels' heights.
    void Load();
    // The pointer moved over the window's empty area.
    void MouseMove();
    void MouseMoveLabel(int index);
    // Shows the entry's message box and waits for it.
    void ClickLabel(int index);

    // The labels 0 to 4 and 7 to 10 show the pointing hand; 5 and 6 keep the arrow.
    static bool HasHandPointer(int index);
};

}  // namespace tg
