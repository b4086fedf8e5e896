#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "files/list_import.h"
#include "model/main_form.h"
#include "platform/file_io.h"
#include "platform/progress.h"

namespace tg {

inline constexpr const char* kImportTitle = "Import Word List";

// What the import window shows before anything changes.
struct ImportQuestion {
    std::string fileName;   // the file's name, UTF-8
    std::string_view text;  // the file's text, UTF-8
    ListFormat guess;
    bool header;        // the first row names the columns, as guessed
    bool listHasWords;  // the current list holds words
};

// What the user chose in it.
struct ImportChoice {
    ListFormat format = ListFormat::kPlain;
    int minimumScore = kDefaultMinimumScore;
    bool replace = true;  // Replace the list, else Add to the current list
    bool header = false;  // the first row names the columns and is skipped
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

struct ImportCount {
    std::size_t imported = 0;        // the words read, each once
    std::size_t leftOut = 0;         // the words that cannot be stored
    std::size_t unclosedQuotes = 0;  // the lines with a quote never closed
    std::size_t repeated = 0;        // the words read again, kept once
    std::size_t replacedClues = 0;   // the clues with a character made "?"
};

// The closing message of an import: "Imported K words (L left out)." ("1 word" for one), with
// ", R repeated" when words came more than once and ", Q lines with a quote never closed"
// when there were such lines, before the parenthesis closes.
std::string ImportedMessage(const ImportCount& count);
// The same of an Add: "Imported K words (A added, B already there, L left out)."
std::string AddedMessage(const ImportCount& count, std::size_t added, std::size_t alreadyThere);
// What became of clues that held characters a word list cannot store: "2 clues held
// characters a word list cannot store; each became ?".
std::string ReplacedCluesNote(std::size_t clues);

// Why a list file is not imported: a reader's message by its number for a file or folder
// that is not there, else a reason that follows the file's name ("is a folder", "is empty").
struct ListFileFailure {
    int number = kNoError;
    std::string reason;
};

// The text of a list file as UTF-8 (see DecodeListText), for the import; nothing, and why,
// when it cannot be read, is over the word list cap, is a puzzle, or holds nothing or no text.
std::optional<ListFileFailure> ReadImportedText(const std::string& path,
                                                const std::string& fileName, std::string& text);
// Shows why: the reader's message for a file that is not there, else PATH, CR, "This file
// could not be read: REASON.".
void ShowListFileFailure(Dialogs& dialogs, const std::string& path, const ListFileFailure& failure);

// File, Import Word List: the file dialog, then ImportWordListFile.
void ImportWordListCommand(MainForm& form, ImportServices& services);

// Imports the file at path. A Tessagram list (.tgl) is opened as Open Word File opens it,
// after the word list prompt when the list holds words that no file keeps. Any other file is
// read as UTF-8, UTF-16 or Windows-1252 text (ReadImportedText; a failure is shown), its format
// and header guessed and shown in the import window. Replace asks the word list prompt where
// Exit would ask it, then makes the list a new list without a file; Add puts in the words the
// list does not hold, and those it holds keep their clue unless it is empty. Either counts as
// a change of the list. A cancelled window, prompt or reading leaves the list as it was;
// otherwise a message ends it (ImportedMessage, AddedMessage), with ReplacedCluesNote on a
// line of its own when clues changed.
void ImportWordListFile(MainForm& form, ImportServices& services, const std::string& path,
                        const std::string& fileName);

// The text of a words file as UTF-8 (see DecodeListText); false after the reader's message
// when it cannot be read or is over the word list cap.
bool ReadListText(Dialogs& dialogs, const std::string& path, std::string& text);

// How the command line reads a list: what is not given is guessed as the window guesses it.
struct ListReading {
    std::optional<ListFormat> format;
    std::optional<bool> header;
    int minimumScore = kDefaultMinimumScore;
};

struct NewListImport {
    std::optional<ImportCount> count;  // nothing when no list was made
    std::string reason;  // why, when no reader's message told it: follows the file's name
};

// The import of the command line: the file read as the window reads it, and the list
// replaced by its pairs as Replace the list replaces it, with no window and no prompt. A
// Tessagram list (.tgl) is read as Open Word File reads it; one the reader reports damaged
// makes no list. Nothing to import (no word that can be stored) makes no list either.
NewListImport ImportFileAsNewList(MainForm& form, const std::string& path,
                                  const std::string& fileName, const ListReading& reading);

// File, Export Word List: the words of the list with their clues, in list order, as CSV or
// tab-separated text, written as every save is written: a name typed with .csv or .tsv keeps
// it and gives the format, any other takes the chosen filter's.
void ExportWordListCommand(MainForm& form);

// A file named on the command line or dropped on the window: a puzzle (.tgp, .pzl) opens as
// Open CrossWord opens it, after the puzzle prompt; a Tessagram list (.tgl) as Open Word File
// opens it, after the word list prompt; any other file is imported. A file that does not exist
// gets "File not found.", a folder or another path that names no readable file its reason
// (ShowListFileFailure), and nothing is made.
void OpenNamedFile(MainForm& form, ImportServices& services, const std::string& path);

}  // namespace tg
