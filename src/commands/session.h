#pragma once

#include <string>

#include "model/main_form.h"
#include "platform/file_io.h"

namespace tg {

// Start-up of the main window: defaults, the empty grid, the settings file with the word
// list and the puzzle it names.
void Startup(MainForm& form, const std::string& currentDir);

// Reads the settings file at SettingsPath and reopens the word list and the puzzle it names;
// true when a puzzle was read. A file that cannot be read whole changes nothing.
bool ReadSettings(MainForm& form);
FileResult WriteSettings(const MainForm& form);
// Takes the printout's square size and background from the settings file at SettingsPath, as
// start-up takes them, without reopening the word list or the puzzle it names; false, with
// nothing changed, when there is no such file or it cannot be read.
bool ReadPrintoutSettings(MainForm& form);

// What the exit routine decided.
struct ExitOutcome {
    bool ends = false;
    // The program ends although the word list holds changes that its file does not, and the
    // user did not answer No to them (the save dialog was cancelled): their recovery copy stays.
    bool keepsUnsavedList = false;
    explicit operator bool() const { return ends; }
};

// The exit routine: the save prompts, then the settings. It ends when the program may end;
// it does not, with ExitCancelled set, when the user cancelled or a save did not happen.
ExitOutcome ExitRoutine(MainForm& form);

}  // namespace tg
