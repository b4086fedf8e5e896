#include "commands/word_list_commands.h"

#include <exception>
#include <memory>
#include <utility>

#include "commands/puzzle_commands.h"
#include "files/file_errors.h"
#include "files/file_names.h"
#include "files/word_list_file.h"
#include "platform/file_io.h"

namespace tg {

ReadOutcome ReadWordList(MainForm& form) {
    // The file's text is read once and kept: the words and the clues point into it.
    auto text = std::make_shared<std::string>();
    if (!ReadFileShowingFailure(form.dialogs, form.WordListPath, *text, kMaxWordListBytes))
        return ReadOutcome::kNotRead;
    ParsedWordList parsed;
    try {
        parsed = ParseWordList(*text);
    } catch (const std::exception&) {
        // A file of more pairs than memory holds is not read, and the list stays as it was.
        ShowReaderMessage(form.dialogs, kPathFileAccessError, form.WordListPath);
        return ReadOutcome::kNotRead;
    }
    // Word i takes clue i: the ItemData of each word is its place in the file.
    form.ClueCount = static_cast<int>(parsed.words.Count());
    form.ListClues.Assign(std::move(parsed.clues), text);
    form.List1Index = -1;
    form.List1.Assign(std::move(parsed.words), std::move(text));
    // The list is new, and what its file holds (up to a cut, when the file ends inside a pair).
    ++form.WordListEdits;
    form.WordListInFile();
    form.WordListReplaced();
    if (parsed.error != 0) {
        ShowReaderMessage(form.dialogs, parsed.error, form.WordListPath);
        return ReadOutcome::kCutShort;
    }
    form.ShowWordFileTitle();
    return ReadOutcome::kRead;
}

bool WriteWordList(MainForm& form, const std::string& path) {
    return WriteFileShowingFailure(form.dialogs, path, FormatWordList(form.List1, form.ListClues));
}

void OpenWordFile(MainForm& form) {
    if (!FilelessListPromptAllowsGoingOn(form)) return;
    std::string path = form.WordListPath;
    std::string title = form.WordFileTitle;
    if (!WordListDialog(form.dialogs, form.StartDir, path, title, true)) return;
    // A name of a file that does not exist starts a new, empty word list.
    if (!FileExists(path)) {
        if (const FileResult created = CreateEmptyFile(path); !created) {
            ShowCreateFailure(form.dialogs, path, created.reason);
            return;
        }
    }
    OpenWordListFile(form, path, title);
}

ReadOutcome OpenWordListFile(MainForm& form, const std::string& path, const std::string& title) {
    // The list names the new file only once its words are in: a file that cannot be read
    // leaves the old list under its old name, so a later save cannot write the old words
    // over a file the user never saw.
    const std::string previousPath = std::exchange(form.WordListPath, path);
    const std::string previousTitle = std::exchange(form.WordFileTitle, title);
    const std::string previousLabel = form.LblWordFile;
    form.ShowWordFileTitle();
    form.SetHourglass(true);
    const ReadOutcome read = ReadWordList(form);
    form.SetHourglass(false);
    if (read == ReadOutcome::kNotRead) {
        form.WordListPath = previousPath;
        form.WordFileTitle = previousTitle;
        form.LblWordFile = previousLabel;
    }
    return read;
}

bool WordListPromptNeeded(const MainForm& form) {
    return form.WordListChanged || (form.List1.Count() > 0 && form.WordListPath.empty());
}

namespace {

// The word list prompt, asked: true when the command may go on.
bool WordListPromptAnswered(MainForm& form) {
    switch (AskToSave(form.dialogs, kWordListPromptText)) {
        case kAnswerYes:
            return SaveWordList(form) == SaveOutcome::kWritten;
        case kAnswerNo:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool WordListPromptAllowsGoingOn(MainForm& form) {
    return !WordListPromptNeeded(form) || WordListPromptAnswered(form);
}

bool FilelessListPromptAllowsGoingOn(MainForm& form) {
    const bool fileless = form.List1.Count() > 0 && form.WordListPath.empty();
    return !fileless || WordListPromptAnswered(form);
}

namespace {

SaveOutcome WriteTo(MainForm& form, const std::string& path, const std::string& title) {
    if (!WriteWordList(form, path)) return SaveOutcome::kFailed;
    form.WordListInFile();
    form.WordListPath = path;
    form.WordFileTitle = title;
    form.ShowWordFileTitle();
    return SaveOutcome::kWritten;
}

}  // namespace

SaveOutcome SaveWordList(MainForm& form) {
    if (form.WordListPath.empty()) return SaveWordListAs(form);
    return WriteTo(form, form.WordListPath, form.WordFileTitle);
}

SaveOutcome SaveWordListAs(MainForm& form) {
    // The list takes the new name only when the file was written: a cancelled dialog or a
    // failed write leaves the path and the title as they were.
    std::string path = form.WordListPath;
    std::string title = form.WordFileTitle;
    if (!WordListDialog(form.dialogs, form.StartDir, path, title, false))
        return SaveOutcome::kCancelled;
    return WriteTo(form, path, title);
}

}  // namespace tg
