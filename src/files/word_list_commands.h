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

void OpenWordFile(MainForm& form);
SaveOutcome SaveWordList(MainForm& form);
SaveOutcome SaveWordListAs(MainForm& form);

}  // namespace tg
