/*
 * Opens and closes the word list editor against the word list file. Opening fills the editor from
 * the main list or from the file. Closing writes the editor's two lists back, then hides the
 * editor.
 */
#include "files/word_list_editor_commands.h"

#include "files/file_errors.h"
#include "files/word_list_file.h"
#include "platform/file_io.h"

namespace tg {

std::string EditorReadMessage(const std::string& path) {
    return path +
           "\rAn error occured while reading from this file.\r"
           "The file may have been corrupted at some time.";
}

void OpenWordListEditor(WordListEditor& editor) {
    MainForm& form = editor.form;
    if (form.WordListPath.empty() || editor.HoldsUnwrittenChanges()) {
        editor.FillFromMainList();
    } else {
        std::string bytes;
        if (!ReadWholeFile(form.WordListPath, bytes, kMaxWordListBytes)) {
            form.dialogs.MessageBox(EditorReadMessage(form.WordListPath));
            // A failed read returns without calling FinishOpening.
            return;
        }
        std::vector<std::string> words;
        std::vector<std::string> clues;
        FieldReader reader(bytes);
        while (!reader.AtEnd()) {
            std::string word;
            std::string clue;
            // A last word without its clue is dropped.
            if (!reader.Next(word) || !reader.Next(clue)) {
                form.dialogs.MessageBox(EditorReadMessage(form.WordListPath));
                // The pairs read before the broken one are kept and still passed to the editor.
                break;
            }
            words.push_back(std::move(word));
            clues.push_back(std::move(clue));
        }
        editor.FillFromFile(std::move(words), std::move(clues));
    }
    editor.FinishOpening();
}

void ExitWordListEditor(WordListEditor& editor) {
    MainForm& form = editor.form;
    // A write happens only when all three conditions hold; otherwise the editor is just hidden.
    if (form.WordListChanged && !form.WordListPath.empty() && editor.HoldsUnwrittenChanges()) {
        const FileResult written =
            ReplaceFile(form.WordListPath, FormatEditorWordList(editor.List1, editor.List2));
        if (!written) {
            ShowWriteFailure(form.dialogs, form.WordListPath, written.reason);
            // A failed write returns before hiding the editor, so it stays visible and MarkWritten
            // is not called.
            return;
        }
        editor.MarkWritten();
    }
    editor.Visible = false;
}

}  // namespace tg
