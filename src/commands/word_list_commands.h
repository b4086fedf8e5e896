#pragma once

#include <string>

#include "model/main_form.h"

namespace tg {

enum class SaveOutcome { kWritten, kCancelled, kFailed };
enum class ReadOutcome { kRead, kCutShort, kNotRead };

// Replaces the word list and its clues by the pairs of the file WordListPath. A file that
// cannot be read, or is refused (not a regular file, or over kMaxWordListBytes), leaves the
// list as it was (kNotRead); a file cut short keeps the pairs before the cut (kCutShort).
// Each failure shows its reader message. A replaced list is told to WordListReplaced.
ReadOutcome ReadWordList(MainForm& form);
// Writes every item of the word list with its clue; a failure is shown and leaves any old
// file as it was.
bool WriteWordList(MainForm& form, const std::string& path);

// Open Word File: the word list prompt first when the list holds words that no file keeps,
// then the dialog and the read.
void OpenWordFile(MainForm& form);
// Open Word File after its dialog: reads the list file at path, whose title is title.
ReadOutcome OpenWordListFile(MainForm& form, const std::string& path, const std::string& title);

// Whether the word list prompt is asked before the list is lost: the list was changed, or it
// holds words and has no file.
bool WordListPromptNeeded(const MainForm& form);
// The word list prompt where it is needed: true when the command may go on (No, or Yes and
// the list was written).
bool WordListPromptAllowsGoingOn(MainForm& form);
// The word list prompt only for a list that holds words and has no file, which nothing else
// keeps: true when the command may go on. A list that has a file is replaced without asking.
bool FilelessListPromptAllowsGoingOn(MainForm& form);
SaveOutcome SaveWordList(MainForm& form);
SaveOutcome SaveWordListAs(MainForm& form);

}  // namespace tg
