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

// The exit routine: the save prompts, then the settings. True when the program may end;
// false, with ExitCancelled set, when the user cancelled or a save did not happen.
bool ExitRoutine(MainForm& form);

}  // namespace tg
