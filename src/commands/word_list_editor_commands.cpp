#include "commands/word_list_editor_commands.h"

#include <exception>
#include <memory>

#include "files/file_errors.h"
#include "files/word_list_file.h"
#include "platform/file_io.h"

namespace tg {

void OpenWordListEditor(WordListEditor& editor) {
    MainForm& form = editor.form;
    if (form.WordListPath.empty() || editor.HoldsUnwrittenChanges()) {
        editor.FillFromMainList();
    } else {
        auto text = std::make_shared<std::string>();
        if (!ReadWholeFile(form.WordListPath, *text, kMaxWordListBytes)) {
            ShowReaderMessage(form.dialogs, kInputPastEnd, form.WordListPath);
            return;
        }
        // The editor shows words and clues in capitals: the whole text is changed at once,
        // since quotes, commas and line ends have no capitals.
        ToCapitals(text->data(), text->size());
        ParsedWordList parsed;
        try {
            parsed = ParseWordList(*text);
        } catch (const std::exception&) {
            ShowReaderMessage(form.dialogs, kInputPastEnd, form.WordListPath);
            return;
        }
        // A last word without its clue is dropped.
        if (parsed.error != 0) ShowReaderMessage(form.dialogs, kInputPastEnd, form.WordListPath);
        editor.FillFromFile(std::move(parsed.words), parsed.clues, std::move(text));
    }
    editor.FinishOpening();
}

void ExitWordListEditor(WordListEditor& editor) {
    MainForm& form = editor.form;
    if (form.WordListChanged && !form.WordListPath.empty() && editor.HoldsUnwrittenChanges()) {
        if (!WriteFileShowingFailure(form.dialogs, form.WordListPath,
                                     FormatEditorWordList(editor.List1, editor.List2)))
            return;
        editor.MarkWritten();
        form.WordListInFile();
    }
    editor.Visible = false;
}

}  // namespace tg
