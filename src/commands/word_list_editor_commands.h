#pragma once

#include "model/word_list_editor.h"

namespace tg {

// OpenWordListEditor: fills the editor's lists and shows it. With a word list file open the
// lists come from the file, unless the editor holds changes that its Exit has not written:
// then, as with no file, they come from the main window's list. A file that cannot be read
// shows the message and leaves the editor as it was; a file that ends inside a pair shows
// it and keeps the pairs before.
void OpenWordListEditor(WordListEditor& editor);

// Exit: writes the editor's lists to the word list file, one pair a line, when the list was
// changed and a file is open, then hides the window. A file that cannot be written is named
// in a message; the window and the lists stay as they are and the old file is left whole.
void ExitWordListEditor(WordListEditor& editor);

}  // namespace tg
