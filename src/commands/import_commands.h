#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "files/list_import.h"
#include "model/main_form.h"
#include "platform/progress.h"

namespace tg {

inline constexpr const char* kImportTitle = "Import Word List";

// What the import window shows before anything changes.
struct ImportQuestion {
    std::string fileName;   // the file's name, UTF-8
    std::string_view text;  // the file's text, UTF-8
    ListFormat guess;
    bool listHasWords;  // the current list holds words
};

// What the user chose in it.
struct ImportChoice {
    ListFormat format = ListFormat::kPlain;
    int minimumScore = kDefaultMinimumScore;
    bool replace = true;  // Replace the list, else Add to the current list
};

// What importing reaches outside the model.
struct ImportServices {
    // Shows the import window: the guess, a format box to correct it and a preview of the
    // first pairs as they will be stored. Nothing when the user cancelled.
    std::function<std::optional<ImportChoice>(const ImportQuestion&)> askImport;
    ProgressReports& progress;
};

// The dialog of File, Import Word List: word lists, spreadsheet text, all files.
FileDialogRequest ImportDialogRequest(const std::string& startDir);
// The dialog of File, Export Word List: CSV first, then tab-separated text.
FileDialogRequest ExportListDialogRequest(const std::string& startDir);

// The closing message of an import: "Imported K words (L left out)."
std::string ImportedMessage(std::size_t imported, std::size_t leftOut);

// File, Import Word List: the file dialog, then ImportWordListFile.
void ImportWordListCommand(MainForm& form, ImportServices& services);

// Imports the file at path. A Tessagram list (.tgl) is opened as Open Word File opens it.
// Any other file is read as UTF-8, UTF-16 or Windows-1252 text (a file that cannot be read, or
// is over the word list cap, gets the reader's message), its format guessed and shown in the
// import window. Replace asks the word list prompt where Exit would ask it, then makes the
// list a new list without a file; Add puts in the words the list does not hold, and those it
// holds keep their clue. Either counts as a change of the list. A cancelled window, prompt or
// reading leaves the list as it was; otherwise a message ends it: "Imported K words (L left
// out).".
void ImportWordListFile(MainForm& form, ImportServices& services, const std::string& path,
                        const std::string& fileName);

// The text of a list file as UTF-8 (see DecodeListText); false after the reader's message
// when it cannot be read or is over the word list cap.
bool ReadListText(Dialogs& dialogs, const std::string& path, std::string& text);

struct ImportCount {
    std::size_t imported = 0;
    std::size_t leftOut = 0;
};

// The import of the command line: the file read and its format recognised as the window
// recognises it, and the list replaced by its pairs as Replace the list replaces it, with no
// window and no prompt. A Tessagram list (.tgl) is read as Open Word File reads it. Nothing,
// after the reader's message, when the file cannot be read.
std::optional<ImportCount> ImportFileAsNewList(MainForm& form, const std::string& path,
                                               const std::string& fileName, int minimumScore);

// File, Export Word List: the words of the list with their clues, in list order, as CSV or
// tab-separated text by the chosen filter, written as every save is written.
void ExportWordListCommand(MainForm& form);

// A file named on the command line or dropped on the window: a puzzle (.tgp, .pzl) opens as
// Open CrossWord opens it, after the puzzle prompt; a Tessagram list (.tgl) as Open Word File
// opens it, after the word list prompt; any other file is imported. A file that does not exist
// gets "File not found." and nothing is made.
void OpenNamedFile(MainForm& form, ImportServices& services, const std::string& path);

}  // namespace tg
