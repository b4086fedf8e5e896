/*
 * Imports, opens and exports word lists. ImportWordListFile sends a Tessagram list (.tgl) to
 * OpenWordListFile; any other file goes through ReadImportedText, has its format and header
 * guessed and confirmed in services.askImport, is parsed by ImportList under a progress report,
 * and then either replaces the list (ReplaceList) or is merged into it (AddToList) before a
 * closing message. ImportFileAsNewList takes the same path with no window, prompt or message, and
 * OpenNamedFile picks puzzle, list or import by the file's extension. ExportWordListCommand writes
 * the list's word and clue pairs as CSV or tab-separated text.
 */
#include "commands/import_commands.h"

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "commands/puzzle_commands.h"
#include "commands/word_list_commands.h"
#include "files/file_errors.h"
#include "files/file_names.h"
#include "files/word_list_file.h"
#include "platform/file_io.h"

namespace tg {
namespace {

bool IsPuzzleName(std::string_view name) {
    return EndsWithIgnoringCase(name, ".tgp") || EndsWithIgnoringCase(name, ".pzl");
}

// The list becomes the imported pairs, a new list without a file.
void ReplaceList(MainForm& form, ImportedList imported) {
    // The imported words are views into imported.text, so that text is handed to Assign as their
    // owner and outlives the list that points into it.
    ListItems::Bulk words(form.List1.sorted());
    words.Reserve(imported.words.size());
    for (const std::string_view word : imported.words) words.Add(word);
    form.WordListPath.clear();
    form.WordFileTitle.clear();
    form.ShowWordFileTitle();
    form.ClueCount = static_cast<int>(imported.words.size());
    form.ListClues.Assign(std::move(imported.clues), imported.text);
    // The old selection is cleared before the new words arrive, since its position would point
    // into the replaced list.
    form.List1Index = -1;
    form.List1.Assign(std::move(words), imported.text);
    form.WordListEdited();
    form.WordListReplaced();
}

struct AddCount {
    std::size_t added = 0;
    std::size_t alreadyThere = 0;
};

// The words that the list does not hold go in with their clues; the list is sorted anew in
// one go, as a read sorts it, and each word keeps its clue, or takes the imported one when its
// own is empty.
AddCount AddToList(MainForm& form, const ImportedList& imported) {
    ListItems& list = form.List1;
    // These views point into the list's current store, which stays alive until Assign; for a word
    // held twice, emplace keeps its first position.
    std::unordered_map<std::string_view, int> held;  // a word and its place in the list
    held.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) held.emplace(list.Text(i), i);
    ListItems::Bulk words(list.sorted());
    words.Reserve(static_cast<std::size_t>(list.Count()) + imported.words.size());
    // Indexed by the gathered position of a word, which is its position before the new sort.
    std::vector<std::int32_t> clueOf;  // the clue index of each gathered word
    clueOf.reserve(static_cast<std::size_t>(list.Count()) + imported.words.size());
    for (int i = 0; i < list.Count(); ++i) {
        words.Add(list.Text(i));
        clueOf.push_back(list.ItemData(i));
    }
    AddCount count;
    for (std::size_t i = 0; i < imported.words.size(); ++i) {
        const auto found = held.find(imported.words[i]);
        // A held word keeps its clue unless that clue is empty and the import brings one; e.g. a
        // held "cat" with an empty clue and an imported "cat" with "feline" stores "feline" at
        // ClueCount (say 5) and points cat at 5.
        if (found != held.end()) {
            ++count.alreadyThere;
            auto& clue = clueOf[static_cast<std::size_t>(found->second)];
            if (form.ListClues[static_cast<std::size_t>(clue)].empty() &&
                !imported.clues[i].empty()) {
                form.StoreClue(form.ClueCount, imported.clues[i]);
                clue = form.ClueCount++;
            }
            continue;
        }
        // A word the list lacks always takes a fresh clue slot, even when its imported clue is
        // empty, so clueOf stays one entry per gathered word.
        ++count.added;
        form.StoreClue(form.ClueCount, imported.clues[i]);
        words.Add(imported.words[i]);
        clueOf.push_back(form.ClueCount++);
    }
    // The words the list held stay where its store keeps them; the new ones where the import
    // read them.
    auto owner =
        std::make_shared<std::pair<std::shared_ptr<const void>, std::shared_ptr<const void>>>(
            list.TextOwner(), imported.text);
    form.List1Index = -1;
    list.Assign(std::move(words), std::move(owner));
    // Right after Assign, ItemData gives each sorted word's gathered position; clueOf turns that
    // into its clue index.
    for (int i = 0; i < list.Count(); ++i)
        list.SetItemData(i, clueOf[static_cast<std::size_t>(list.ItemData(i))]);
    form.WordListEdited();
    form.WordListAdded();
    return count;
}

// The tail of a closing message after its "(": leftOut 3, repeated 2 and no unclosed quotes give
// "3 left out, 2 repeated).".
std::string CountsClosing(const ImportCount& count) {
    std::string text = std::to_string(count.leftOut) + " left out";
    if (count.repeated > 0) text += ", " + std::to_string(count.repeated) + " repeated";
    if (count.unclosedQuotes > 0)
        text +=
            ", " + Counted(count.unclosedQuotes, "line", "lines") + " with a quote never closed";
    return text + ").";
}

// The closing message box, with the note on changed clues below it.
void ShowClosingMessage(Dialogs& dialogs, const std::string& message, const ImportCount& count) {
    // The note goes on a line of its own after a CR, and only when some clue was changed.
    dialogs.MessageBox(count.replacedClues == 0
                           ? message
                           : message + "\r" + ReplacedCluesNote(count.replacedClues));
}

bool IsMissing(int number) {
    return number == kFileNotFound || number == kPathNotFound;
}

// Why a Tessagram list cannot be opened at all (a folder, no regular file, not to be read);
// a missing one is left to the reader, which reports it as Open Word File does.
std::optional<ListFileFailure> RefusedListFile(const std::string& path) {
    const FileResult probe = ProbeReadableFile(path);
    // A missing file passes, so that OpenWordListFile reports it with the same message Open Word
    // File gives.
    if (probe || IsMissing(probe.number)) return std::nullopt;
    return ListFileFailure{probe.number, probe.reason};
}

// The fields follow ImportCount's order: imported, leftOut, unclosedQuotes, repeated,
// replacedClues; imported counts the words kept, each once.
ImportCount CountOf(const ImportedList& list) {
    return ImportCount{list.words.size(), list.leftOut, list.unclosedQuotes, list.repeated,
                       list.replacedClues};
}

}  // namespace

FileDialogRequest ImportDialogRequest(const std::string& startDir) {
    // Every file first: lists often have no extension (/usr/share/dict/words).
    return FileDialogRequest{.save = false,
                             .title = kImportTitle,
                             .filters = {{"All files (*)", "*"},
                                         {"Word lists (*.txt *.dict *.lst)", "*.txt *.dict *.lst"},
                                         {"Spreadsheet text (*.csv *.tsv)", "*.csv *.tsv"}},
                             .startDir = startDir,
                             .mustExist = true,
                             .confirmOverwrite = false,
                             .defaultExt = ""};
}

// The filter index chosen here matters to ExportWordListCommand: 0 is CSV and 1 is tab-separated.
FileDialogRequest ExportListDialogRequest(const std::string& startDir) {
    return FileDialogRequest{
        .save = true,
        .title = "Export Word List",
        .filters = {{"CSV (*.csv)", "*.csv"}, {"Tab-separated text (*.tsv)", "*.tsv"}},
        .startDir = startDir,
        .mustExist = false,
        .confirmOverwrite = true,
        .defaultExt = "csv"};
}

std::string ImportedMessage(const ImportCount& count) {
    return "Imported " + Counted(count.imported, "word", "words") + " (" + CountsClosing(count);
}

// With 12 words imported, 10 added, 2 already there and 1 left out: "Imported 12 words (10 added,
// 2 already there, 1 left out).".
std::string AddedMessage(const ImportCount& count, std::size_t added, std::size_t alreadyThere) {
    return "Imported " + Counted(count.imported, "word", "words") + " (" + std::to_string(added) +
           " added, " + std::to_string(alreadyThere) + " already there, " + CountsClosing(count);
}

std::string ReplacedCluesNote(std::size_t clues) {
    return Counted(clues, "clue", "clues") +
           " held characters a word list cannot store; each became ?";
}

std::optional<ListFileFailure> ReadImportedText(const std::string& path,
                                                const std::string& fileName, std::string& text) {
    std::string bytes;
    // The read comes first, so a missing file gets the reader's message even when its name is a
    // puzzle's; the byte cap refuses lists too large to hold.
    if (const FileResult read = ReadWholeFile(path, bytes, kMaxWordListBytes); !read) {
        // An empty reason tells ShowListFileFailure to show the reader's own message for this
        // number.
        if (IsMissing(read.number)) return ListFileFailure{read.number, ""};
        return ListFileFailure{read.number, read.reason};
    }
    if (IsPuzzleName(fileName))
        return ListFileFailure{kRefusedFile, "is a puzzle, not a word list"};
    text = DecodeListText(std::move(bytes));
    // Blank text is checked before binary text, so a file of only white space reads "is empty".
    if (IsBlankText(text)) return ListFileFailure{kRefusedFile, "is empty"};
    if (IsBinaryText(text)) return ListFileFailure{kRefusedFile, "holds no text"};
    return std::nullopt;
}

void ShowListFileFailure(Dialogs& dialogs, const std::string& path,
                         const ListFileFailure& failure) {
    if (failure.reason.empty()) {
        ShowReaderMessage(dialogs, failure.number, path);
    } else {
        dialogs.MessageBox(path + "\rThis file could not be read: " + failure.reason + ".");
    }
}

bool ReadListText(Dialogs& dialogs, const std::string& path, std::string& text) {
    std::string bytes;
    if (!ReadFileShowingFailure(dialogs, path, bytes, kMaxWordListBytes)) return false;
    text = DecodeListText(std::move(bytes));
    return true;
}

NewListImport ImportFileAsNewList(MainForm& form, const std::string& path,
                                  const std::string& fileName, const ListReading& reading) {
    if (IsTessagramListName(fileName)) {
        if (const auto refused = RefusedListFile(path)) return {std::nullopt, refused->reason};
        // When the read fails, the reader has already shown its message, so no reason is returned.
        if (OpenWordListFile(form, path, fileName) != ReadOutcome::kRead) return {};
        if (form.List1.Count() == 0) return {std::nullopt, "is empty"};
        return {ImportCount{static_cast<std::size_t>(form.List1.Count()), 0, 0}, ""};
    }
    std::string text;
    if (const auto failure = ReadImportedText(path, fileName, text)) {
        // Only reader failures are shown here; a failure with a reason is returned so the caller
        // can print it after the file's name.
        if (failure->reason.empty()) ShowListFileFailure(form.dialogs, path, *failure);
        return {std::nullopt, failure->reason};
    }
    const ListFormat format = reading.format.value_or(GuessListFormat(fileName, text));
    // The header guess uses the format actually in use, whether given or guessed.
    const bool header = reading.header.value_or(GuessHeader(text, format));
    // No progress callback is passed, so the command line import runs to its end.
    auto imported = ImportList(text, format, header, reading.minimumScore);
    if (imported->words.empty()) return {std::nullopt, "holds no word that can be stored"};
    const ImportCount count = CountOf(*imported);
    ReplaceList(form, std::move(*imported));
    return {count, ""};
}

void ImportWordListCommand(MainForm& form, ImportServices& services) {
    const auto chosen = form.dialogs.ChooseFile(ImportDialogRequest(form.StartDir));
    if (!chosen) return;
    ImportWordListFile(form, services, chosen->path, chosen->title);
}

void ImportWordListFile(MainForm& form, ImportServices& services, const std::string& path,
                        const std::string& fileName) {
    if (IsTessagramListName(fileName)) {
        if (const auto refused = RefusedListFile(path)) {
            ShowListFileFailure(form.dialogs, path, *refused);
        } else if (FilelessListPromptAllowsGoingOn(form)) {
            OpenWordListFile(form, path, fileName);
        }
        return;
    }
    std::string text;
    if (const auto failure = ReadImportedText(path, fileName, text)) {
        ShowListFileFailure(form.dialogs, path, *failure);
        return;
    }
    const ListFormat guess = GuessListFormat(fileName, text);
    const ImportQuestion question{fileName, text, guess, GuessHeader(text, guess),
                                  form.List1.Count() > 0};
    const auto choice = services.askImport(question);
    if (!choice) return;
    // The word list prompt is asked only for Replace and only after the window, so Add and a
    // cancelled window never prompt.
    if (choice->replace && !WordListPromptAllowsGoingOn(form)) return;
    std::optional<ImportedList> imported;
    {
        // The report lives only in this block, so the progress display ends before the closing
        // message box shows.
        const auto report = services.progress.Start(kImportTitle);
        form.SetHourglass(true);
        imported = ImportList(
            text, choice->format, choice->header, choice->minimumScore,
            [&](std::size_t done, std::size_t total) { return report->Advance(done, total); });
        form.SetHourglass(false);
    }
    // With no parsed list, nothing has been changed and no message is shown.
    if (!imported) return;
    const ImportCount count = CountOf(*imported);
    if (choice->replace) {
        ReplaceList(form, std::move(*imported));
        ShowClosingMessage(form.dialogs, ImportedMessage(count), count);
    } else {
        const AddCount added = AddToList(form, *imported);
        ShowClosingMessage(form.dialogs, AddedMessage(count, added.added, added.alreadyThere),
                           count);
    }
}

void ExportWordListCommand(MainForm& form) {
    const FileDialogRequest request = ExportListDialogRequest(form.StartDir);
    auto chosen = form.dialogs.ChooseFile(request);
    if (!chosen) return;
    // A typed .csv or .tsv is kept and says the format; any other name takes the filter's.
    bool tabs = EndsWithIgnoringCase(chosen->path, ".tsv");
    if (!tabs && !EndsWithIgnoringCase(chosen->path, ".csv")) {
        tabs = chosen->filter == 1;
        chosen = ForceExtensionAsking(form.dialogs, request, *chosen, tabs ? ".tsv" : ".csv");
        if (!chosen) return;
    }
    std::vector<std::string_view> words, clues;
    words.reserve(static_cast<std::size_t>(form.List1.Count()));
    clues.reserve(words.capacity());
    for (int i = 0; i < form.List1.Count(); ++i) {
        words.push_back(form.List1.Text(i));
        // A word's ItemData is its index in ListClues, so each clue is paired with its word in
        // list order.
        clues.push_back(form.ListClues[static_cast<std::size_t>(form.List1.ItemData(i))]);
    }
    const std::string bytes =
        tabs ? FormatTabSeparatedList(words, clues) : FormatCsvList(words, clues);
    WriteFileShowingFailure(form.dialogs, chosen->path, bytes);
}

void OpenNamedFile(MainForm& form, ImportServices& services, const std::string& path) {
    // Every kind of file is probed first; a missing one gets an empty reason and so the reader's
    // "File not found." message.
    if (const FileResult probe = ProbeReadableFile(path); !probe) {
        ShowListFileFailure(
            form.dialogs, path,
            ListFileFailure{probe.number, IsMissing(probe.number) ? "" : probe.reason});
        return;
    }
    const std::string title = FileTitle(path);
    if (IsPuzzleName(title)) {
        if (!PuzzlePromptAllowsGoingOn(form)) return;
        // The previous path is kept so that ReadPuzzle can go back to it when the new file is
        // refused.
        form.PreviousPuzzlePath = form.PuzzlePath;
        form.PuzzlePath = path;
        form.SetHourglass(true);
        ReadPuzzleNamedByFile(form, title);
        form.SetHourglass(false);
    } else if (IsTessagramListName(title)) {
        if (!WordListPromptAllowsGoingOn(form)) return;
        OpenWordListFile(form, path, title);
    } else {
        // Any other file goes to the import, which asks its own prompts after its window.
        ImportWordListFile(form, services, path, title);
    }
}

}  // namespace tg
