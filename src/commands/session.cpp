/*
 * Loads the saved settings at start, writes them back at exit, and runs the exit prompts. Startup
 * reads the settings file, and that read may open the word list and then the puzzle it names.
 * ExitRoutine asks about the puzzle first, then the word list, then writes the settings. It
 * returns whether ending may go on and whether word list changes are still unsaved.
 */
#include "commands/session.h"

#include "commands/puzzle_commands.h"
#include "commands/word_list_commands.h"
#include "files/settings_file.h"
#include "model/grid.h"

namespace tg {

void Startup(MainForm& form, const std::string& currentDir) {
    form.BeginStartup(currentDir);
    // The && skips ReadSettings when no settings file exists. puzzleRead is also false when the
    // settings name no puzzle or the puzzle is refused.
    const bool puzzleRead = FileExists(form.SettingsPath) && ReadSettings(form);
    // Draws the empty grid again, so that a grid colour from the settings shows.
    if (!puzzleRead) InitGrid(form.puzzle, form.grid);
    form.EndStartup();
}

namespace {

std::optional<Settings> SettingsAt(const std::string& path) {
    std::string bytes;
    // A file that cannot be read within kMaxSettingsBytes gives no settings, and callers then
    // change nothing.
    if (!ReadWholeFile(path, bytes, kMaxSettingsBytes)) return std::nullopt;
    return ParseSettings(bytes);
}

}  // namespace

bool ReadSettings(MainForm& form) {
    const auto settings = SettingsAt(form.SettingsPath);
    if (!settings) return false;
    form.GridSize = settings->GridSize;
    form.puzzle.GridColor = settings->GridColor;
    form.WordListPath = settings->WordListPath;
    form.WordFileTitle = settings->WordFileTitle;
    form.PuzzlePath = settings->PuzzlePath;
    form.BackgroundStyle = settings->BackgroundStyle;
    // The list is read before the puzzle and stays read even when this returns false, since false
    // means only that no puzzle was read.
    if (!form.WordListPath.empty()) ReadWordList(form);
    if (form.PuzzlePath.empty()) return false;
    return ReadPuzzle(form, settings->PuzzleName);
}

bool ReadPrintoutSettings(MainForm& form) {
    const auto settings = SettingsAt(form.SettingsPath);
    if (!settings) return false;
    form.GridSize = settings->GridSize;
    form.BackgroundStyle = settings->BackgroundStyle;
    return true;
}

FileResult WriteSettings(const MainForm& form) {
    Settings settings;
    settings.GridSize = form.GridSize;
    settings.GridColor = form.puzzle.GridColor;
    settings.WordListPath = form.WordListPath;
    settings.WordFileTitle = form.WordFileTitle;
    settings.PuzzlePath = form.PuzzlePath;
    settings.PuzzleName = form.PuzzleName;
    settings.BackgroundStyle = static_cast<std::int16_t>(form.BackgroundStyle);
    return ReplaceFile(form.SettingsPath, FormatSettings(settings));
}

ExitOutcome ExitRoutine(MainForm& form) {
    form.ExitCancelled = false;
    if (!PuzzlePromptAllowsGoingOn(form)) {
        form.ExitCancelled = true;
        return {};
    }
    // Set only by a No at the list prompt: those changes are given up and not reported as kept.
    bool listDropped = false;
    if (WordListPromptNeeded(form)) {
        const int answer = AskToSave(form.dialogs, kWordListPromptText);
        // A list that could not be written keeps the program running, so its words are not lost.
        if ((answer == kAnswerYes && SaveWordList(form) == SaveOutcome::kFailed) ||
            (answer != kAnswerYes && answer != kAnswerNo)) {
            form.ExitCancelled = true;
            return {};
        }
        listDropped = answer == kAnswerNo;
    }
    // A failed settings write is only shown in a message; the exit still goes on.
    if (const FileResult written = WriteSettings(form); !written) {
        form.dialogs.MessageBox(form.SettingsPath +
                                "\rThe settings could not be saved: " + written.reason + ".");
    }
    return {true, form.WordListUnsaved() && !listDropped};
}

}  // namespace tg
