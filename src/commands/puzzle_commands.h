#pragma once

#include <string>

#include "model/main_form.h"

namespace tg {

inline constexpr const char* kPuzzlePromptText = "Save changes to Puzzle First ?";
inline constexpr const char* kWordListPromptText = "Save changes to Words list First ?";
// The caption of a puzzle that has a file: this, then the file's path.
inline constexpr const char* kCaptionWithPath = "Tessagram     ";

// Asks whether to save before work is lost: Yes, No and Cancel, the question icon, the
// title WARNING. Returns the answer.
int AskToSave(Dialogs& dialogs, const char* text);

// The text before its first period, or the whole text when it holds none.
std::string NameBeforeDot(const std::string& text);

// The bytes of the puzzle's file, as a save writes them: the words ordered and numbered, the
// trailer built in the spare entry above them.
std::string PuzzleFileBytes(Puzzle& puzzle, std::string_view puzzleName,
                            std::string_view designerName);

// Writes the puzzle, sorted and numbered, with its trailer to PuzzlePath, asking for a name
// first when there is none. The records go to a temporary file that replaces the old file
// only when complete. PuzzleSaved tells whether the file was written.
void SavePuzzle(MainForm& form);
void SavePuzzleAs(MainForm& form);

// Checks and reads the file PuzzlePath. A file that cannot be read or is refused leaves the
// open puzzle exactly as it was, PuzzlePath back at PreviousPuzzlePath; true when read.
bool ReadPuzzle(MainForm& form, const std::string& title);
// ReadPuzzle with the file's own name (UTF-8, the platform's bytes) as the title: the name box
// shows it as Windows-1252 text, and PuzzleNameUnicode keeps it whole.
bool ReadPuzzleNamedByFile(MainForm& form, const std::string& fileTitle);
void OpenCrossWord(MainForm& form);

// The puzzle prompt of New and Open CrossWord: true when the command may go on.
bool PuzzlePromptAllowsGoingOn(MainForm& form);
void NewCommand(MainForm& form);

}  // namespace tg
