/*
 * Connects the form's word list commands to the file format. Reading parses a file into List1 and
 * the clue table, and writing formats them back through ReplaceFile. The open and save commands
 * pick the path with WordListDialog before reading or writing. Failures are shown through the
 * form's dialogs.
 */
#include "files/word_list_commands.h"

#include "files/file_errors.h"
#include "files/file_names.h"
#include "files/word_list_file.h"
#include "platform/file_io.h"

namespace tg {

void ReadWordList(MainForm& form) {
    std::string bytes;
    if (const FileResult read = ReadWholeFile(form.WordListPath, bytes); !read) {
        ShowReaderMessage(form.dialogs, read.number, form.WordListPath);
        return;
    }
    ParsedWordList parsed = ParseWordList(bytes);
    // The raw text is not used after parsing. clear and shrink_to_fit ask to return its memory
    // before the items are built.
    bytes.clear();
    bytes.shrink_to_fit();
    std::vector<ListItems::Item> items;
    items.reserve(parsed.pairs.size());
    // Each item's data is the clue number it was stored under. With three pairs, the items carry
    // 0, 1 and 2, and ClueCount ends at 3.
    form.ListClues.assign(11, std::string());
    form.ClueCount = 0;
    for (WordPair& pair : parsed.pairs) {
        items.push_back({std::move(pair.word), form.ClueCount});
        form.StoreClue(form.ClueCount, std::move(pair.clue));
        ++form.ClueCount;
    }
    form.List1Index = -1;
    form.List1.Assign(std::move(items));
    // The list is replaced before the error is checked, so a file cut short keeps the pairs before
    // the cut. Only the label is left unchanged.
    if (parsed.error != 0) {
        ShowReaderMessage(form.dialogs, parsed.error, form.WordListPath);
        return;
    }
    form.LblWordFile = form.WordFileTitle;
}

bool WriteWordList(MainForm& form, const std::string& path) {
    const FileResult written = ReplaceFile(path, FormatWordList(form.List1, form.ListClues));
    if (!written) ShowWriteFailure(form.dialogs, path, written.reason);
    return static_cast<bool>(written);
}

void OpenWordFile(MainForm& form) {
    if (!WordListDialog(form.dialogs, form.StartDir, form.WordListPath, form.WordFileTitle, true)) {
        return;
    }
    form.LblWordFile = form.WordFileTitle;
    // A name of a file that does not exist starts a new, empty word list.
    if (!FileExists(form.WordListPath)) {
        if (const FileResult created = CreateEmptyFile(form.WordListPath); !created) {
            ShowCreateFailure(form.dialogs, form.WordListPath, created.reason);
            return;
        }
    }
    form.SetHourglass(true);
    ReadWordList(form);
    form.SetHourglass(false);
}

namespace {

SaveOutcome WriteToWordListPath(MainForm& form) {
    if (!WriteWordList(form, form.WordListPath)) return SaveOutcome::kFailed;
    // The label changes only after a successful write.
    form.LblWordFile = form.WordFileTitle;
    return SaveOutcome::kWritten;
}

}  // namespace

SaveOutcome SaveWordList(MainForm& form) {
    if (form.WordListPath.empty()) return SaveWordListAs(form);
    return WriteToWordListPath(form);
}

SaveOutcome SaveWordListAs(MainForm& form) {
    // A cancelled dialog leaves the path and the title as they were.
    if (!WordListDialog(form.dialogs, form.StartDir, form.WordListPath, form.WordFileTitle,
                        false)) {
        return SaveOutcome::kCancelled;
    }
    return WriteToWordListPath(form);
}

}  // namespace tg
