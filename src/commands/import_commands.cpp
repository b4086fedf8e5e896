#include "commands/import_commands.h"

#include <memory>
#include <unordered_set>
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
    ListItems::Bulk words(form.List1.sorted());
    words.Reserve(imported.words.size());
    for (const std::string_view word : imported.words) words.Add(word);
    form.WordListPath.clear();
    form.WordFileTitle.clear();
    form.ShowWordFileTitle();
    form.ClueCount = static_cast<int>(imported.words.size());
    form.ListClues.Assign(std::move(imported.clues), imported.text);
    form.List1Index = -1;
    form.List1.Assign(std::move(words), imported.text);
    form.WordListChanged = true;
    form.WordListReplaced();
}

// The words that the list does not hold go in with their clues; the list is sorted anew in
// one go, as a read sorts it, and each word keeps its clue.
void AddToList(MainForm& form, const ImportedList& imported) {
    ListItems& list = form.List1;
    std::unordered_set<std::string_view> held;
    held.reserve(static_cast<std::size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) held.insert(list.Text(i));
    ListItems::Bulk words(list.sorted());
    words.Reserve(static_cast<std::size_t>(list.Count()) + imported.words.size());
    std::vector<std::int32_t> clueOf;  // the clue index of each gathered word
    clueOf.reserve(static_cast<std::size_t>(list.Count()) + imported.words.size());
    for (int i = 0; i < list.Count(); ++i) {
        words.Add(list.Text(i));
        clueOf.push_back(list.ItemData(i));
    }
    for (std::size_t i = 0; i < imported.words.size(); ++i) {
        if (held.count(imported.words[i]) != 0) continue;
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
    for (int i = 0; i < list.Count(); ++i)
        list.SetItemData(i, clueOf[static_cast<std::size_t>(list.ItemData(i))]);
    form.WordListChanged = true;
    form.WordListAdded();
}

}  // namespace

FileDialogRequest ImportDialogRequest(const std::string& startDir) {
    return FileDialogRequest{.save = false,
                             .title = kImportTitle,
                             .filters = {{"Word lists (*.txt *.dict *.lst)", "*.txt *.dict *.lst"},
                                         {"Spreadsheet text (*.csv *.tsv)", "*.csv *.tsv"},
                                         {"All files (*)", "*"}},
                             .startDir = startDir,
                             .mustExist = true,
                             .confirmOverwrite = false,
                             .defaultExt = ""};
}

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

std::string ImportedMessage(std::size_t imported, std::size_t leftOut) {
    return "Imported " + std::to_string(imported) + " words (" + std::to_string(leftOut) +
           " left out).";
}

bool ReadListText(Dialogs& dialogs, const std::string& path, std::string& text) {
    std::string bytes;
    if (!ReadFileShowingFailure(dialogs, path, bytes, kMaxWordListBytes)) return false;
    text = DecodeListText(std::move(bytes));
    return true;
}

std::optional<ImportCount> ImportFileAsNewList(MainForm& form, const std::string& path,
                                               const std::string& fileName, int minimumScore) {
    if (IsTessagramListName(fileName)) {
        OpenWordListFile(form, path, fileName);
        if (form.WordListPath != path) return std::nullopt;
        return ImportCount{static_cast<std::size_t>(form.List1.Count()), 0};
    }
    std::string text;
    if (!ReadListText(form.dialogs, path, text)) return std::nullopt;
    auto imported = ImportList(text, GuessListFormat(fileName, text), minimumScore);
    const ImportCount count{imported->words.size(), imported->leftOut};
    ReplaceList(form, std::move(*imported));
    return count;
}

void ImportWordListCommand(MainForm& form, ImportServices& services) {
    const auto chosen = form.dialogs.ChooseFile(ImportDialogRequest(form.StartDir));
    if (!chosen) return;
    ImportWordListFile(form, services, chosen->path, chosen->title);
}

void ImportWordListFile(MainForm& form, ImportServices& services, const std::string& path,
                        const std::string& fileName) {
    if (IsTessagramListName(fileName)) {
        OpenWordListFile(form, path, fileName);
        return;
    }
    std::string text;
    if (!ReadListText(form.dialogs, path, text)) return;
    const ImportQuestion question{fileName, text, GuessListFormat(fileName, text),
                                  form.List1.Count() > 0};
    const auto choice = services.askImport(question);
    if (!choice) return;
    if (choice->replace && !WordListPromptAllowsGoingOn(form)) return;
    std::optional<ImportedList> imported;
    {
        const auto report = services.progress.Start(kImportTitle);
        form.SetHourglass(true);
        imported = ImportList(
            text, choice->format, choice->minimumScore,
            [&](std::size_t done, std::size_t total) { return report->Advance(done, total); });
        form.SetHourglass(false);
    }
    if (!imported) return;
    const std::size_t count = imported->words.size();
    const std::size_t leftOut = imported->leftOut;
    if (choice->replace) {
        ReplaceList(form, std::move(*imported));
    } else {
        AddToList(form, *imported);
    }
    form.dialogs.MessageBox(ImportedMessage(count, leftOut));
}

void ExportWordListCommand(MainForm& form) {
    const auto chosen =
        ChooseFileWithFilterExtension(form.dialogs, ExportListDialogRequest(form.StartDir));
    if (!chosen) return;
    std::vector<std::string_view> words, clues;
    words.reserve(static_cast<std::size_t>(form.List1.Count()));
    clues.reserve(words.capacity());
    for (int i = 0; i < form.List1.Count(); ++i) {
        words.push_back(form.List1.Text(i));
        clues.push_back(form.ListClues[static_cast<std::size_t>(form.List1.ItemData(i))]);
    }
    const std::string bytes =
        chosen->filter == 1 ? FormatTabSeparatedList(words, clues) : FormatCsvList(words, clues);
    WriteFileShowingFailure(form.dialogs, chosen->path, bytes);
}

void OpenNamedFile(MainForm& form, ImportServices& services, const std::string& path) {
    if (!FileExists(path)) {
        ShowReaderMessage(form.dialogs, kFileNotFound, path);
        return;
    }
    const std::string title = FileTitle(path);
    if (IsPuzzleName(title)) {
        if (!PuzzlePromptAllowsGoingOn(form)) return;
        form.PreviousPuzzlePath = form.PuzzlePath;
        form.PuzzlePath = path;
        form.SetHourglass(true);
        ReadPuzzleNamedByFile(form, title);
        form.SetHourglass(false);
    } else if (IsTessagramListName(title)) {
        if (!WordListPromptAllowsGoingOn(form)) return;
        OpenWordListFile(form, path, title);
    } else {
        ImportWordListFile(form, services, path, title);
    }
}

}  // namespace tg
