/*
 * Saves, reads and opens puzzle files and asks to save before a changed puzzle is replaced.
 * SavePuzzle encodes the puzzle through PuzzleFileBytes and writes it, asking for a path when none
 * is set and offering retries on failure; its PuzzleSaved flag tells PuzzlePromptAllowsGoingOn
 * whether to go on. Callers of ReadPuzzle set PuzzlePath and keep the old one in
 * PreviousPuzzlePath, which ReadPuzzle restores when the file is refused or cannot be read.
 */
#include "commands/puzzle_commands.h"

#include "files/file_errors.h"
#include "files/file_names.h"
#include "files/puzzle_file.h"
#include "model/grid.h"
#include "platform/file_io.h"

namespace tg {

int AskToSave(Dialogs& dialogs, const char* text) {
    return dialogs.MessageBox(text, kYesNoCancel + kIconQuestion, "WARNING");
}

// Up to the first dot: "my.puzzle.tgp" gives "my", and a name with no dot is kept whole.
std::string NameBeforeDot(const std::string& text) {
    return text.substr(0, text.find('.'));
}

std::string PuzzleFileBytes(Puzzle& puzzle, std::string_view puzzleName,
                            std::string_view designerName) {
    SortAndNumberWords(puzzle);
    // The trailer is built in the spare entry above the words; a full table uses a scratch
    // record instead, so nothing is written outside the table.
    PuzzleWord scratch;
    const int spare = puzzle.WordCount + 1;
    PuzzleWord& entry = spare < kWordTableSize ? puzzle.Words[spare] : scratch;
    entry = MakeTrailer(entry, puzzleName, designerName);
    return EncodePuzzle(puzzle.Words.data(), puzzle.WordCount, entry);
}

void SavePuzzle(MainForm& form) {
    // Cleared first, so a cancelled dialog or a write given up on leaves it false for
    // PuzzlePromptAllowsGoingOn.
    form.PuzzleSaved = false;
    if (form.PuzzlePath.empty()) {
        std::string path;
        if (!PuzzleSaveDialog(form.dialogs, form.StartDir, path)) return;
        form.PuzzlePath = path;
    }
    // The bytes are built once, so each retry writes the same file.
    const std::string bytes = PuzzleFileBytes(form.puzzle, form.PuzzleName, form.DesignerName);
    for (;;) {
        const FileResult written = ReplaceFile(form.PuzzlePath, bytes);
        if (written) break;
        // A failure that no disk error box explains (a file or folder the user may not write,
        // a folder in the file's place) names the file and the reason, and may be retried too.
        if (!DiskErrorPromptHasBox(written.number)) {
            if (!WriteFailureAsksRetry(form.dialogs, form.PuzzlePath, written.reason)) return;
        } else if (DiskErrorPrompt(form.dialogs, written.number) != kRetry) {
            return;
        }
    }
    form.Caption = kCaptionWithPath + form.PuzzlePath;
    form.PuzzleChanged = false;
    form.PuzzleSaved = true;
    form.History.SetClean(form.PuzzleName, form.DesignerName);
}

void SavePuzzleAs(MainForm& form) {
    std::string path;
    // SavePuzzle then finds a path already set and does not ask again.
    if (!PuzzleSaveDialog(form.dialogs, form.StartDir, path)) return;
    form.PuzzlePath = path;
    SavePuzzle(form);
}

bool ReadPuzzle(MainForm& form, const std::string& title) {
    const bool skipCheck = form.SkipPuzzleCheck;
    // The skip flag applies to this one read only, and is cleared even when the read fails.
    form.SkipPuzzleCheck = false;
    std::string bytes;
    const FileResult read = ReadWholeFile(form.PuzzlePath, bytes, kMaxPuzzleFileBytes);
    const ParsedPuzzle parsed = read ? ParsePuzzle(bytes, skipCheck) : ParsedPuzzle{};
    // A file that is no file or too big for a puzzle is refused like a hostile one.
    if (read.number == kRefusedFile || parsed.status == ParsedPuzzle::Status::kRefused) {
        // Kept to name the refused file in the message after the path is restored.
        const std::string refused = form.PuzzlePath;
        form.PuzzlePath = form.PreviousPuzzlePath;
        form.dialogs.MessageBox("This is Not a correct TGP type file \n" + refused,
                                kOkOnly + kIconCritical, "FILE ERROR");
        return false;
    }
    // An empty file has no record to read.
    if (!read || parsed.status == ParsedPuzzle::Status::kEmpty) {
        // A file that was read but holds no record is reported as a bad record; a failed read gets
        // its own error number.
        ShowReaderMessage(form.dialogs, read ? kBadRecordNumber : read.number, form.PuzzlePath);
        form.PuzzlePath = form.PreviousPuzzlePath;
        return false;
    }
    Puzzle& puzzle = form.puzzle;
    puzzle.WordCount = static_cast<int>(parsed.words.size());
    std::copy(parsed.words.begin(), parsed.words.end(), puzzle.Words.begin());
    // The trailer is stored just after the last word.
    puzzle.Words[static_cast<std::size_t>(puzzle.WordCount)] = parsed.trailer;
    form.DesignerName = std::string(Trim(parsed.trailer.ClueField()));
    form.PuzzleCommandsEnabled = true;
    form.PuzzleChanged = false;
    form.Caption = kCaptionWithPath + form.PuzzlePath;
    InitGrid(puzzle, form.grid);
    RedrawWords(puzzle, form.grid);
    form.PuzzleName = NameBeforeDot(title);
    // Cleared here; ReadPuzzleNamedByFile sets it again from the raw file title after a good read.
    form.PuzzleNameUnicode.clear();
    form.History.Clear(form.PuzzleName, form.DesignerName);
    return true;
}

bool ReadPuzzleNamedByFile(MainForm& form, const std::string& fileTitle) {
    // PuzzleName comes from the title converted by FileNameToText, while the unconverted title
    // becomes the Unicode name.
    if (!ReadPuzzle(form, FileNameToText(fileTitle))) return false;
    form.PuzzleNameUnicode = NameBeforeDot(fileTitle);
    return true;
}

void OpenCrossWord(MainForm& form) {
    if (!PuzzlePromptAllowsGoingOn(form)) return;
    const auto chosen = form.dialogs.ChooseFile(OpenPuzzleDialogRequest(form.StartDir));
    if (!chosen) return;
    form.PreviousPuzzlePath = form.PuzzlePath;
    // Path and title are cut at the first NUL character, if one is present.
    form.PuzzlePath = chosen->path.substr(0, chosen->path.find('\0'));
    form.SetHourglass(true);
    ReadPuzzleNamedByFile(form, chosen->title.substr(0, chosen->title.find('\0')));
    form.SetHourglass(false);
}

bool PuzzlePromptAllowsGoingOn(MainForm& form) {
    if (!form.PuzzleChanged) return true;
    // Yes goes on only when the save went through; No goes on without saving; Cancel or any other
    // answer stops.
    switch (AskToSave(form.dialogs, kPuzzlePromptText)) {
        case kAnswerYes:
            SavePuzzle(form);
            return form.PuzzleSaved;
        case kAnswerNo:
            return true;
        default:
            return false;
    }
}

void NewCommand(MainForm& form) {
    if (PuzzlePromptAllowsGoingOn(form)) form.NewPuzzle();
}

}  // namespace tg
