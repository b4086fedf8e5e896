#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs.h"

namespace tg {

// Whether the text ends in end, letters compared without regard to case; end is given in small
// letters (".tgl").
bool EndsWithIgnoringCase(std::string_view text, std::string_view end);

// The file's name without its folder.
std::string FileTitle(const std::string& path);

// The text before its first NUL character; empty when the text holds no NUL.
std::string CutAtNul(const std::string& text);
// The name with everything from its first period on replaced by ext; the name followed by
// ext when it holds no period.
std::string ForceExtension(const std::string& name, const std::string& ext);
// Cleans up a chosen path and file title and forces the extension ext onto both; the
// folders of the path stay as they are.
void CheckFile(std::string& filepath, std::string& filetitle, const std::string& ext);

FileDialogRequest PuzzleSaveDialogRequest(const std::string& startDir);
FileDialogRequest WordListDialogRequest(const std::string& startDir, bool open);
FileDialogRequest OpenPuzzleDialogRequest(const std::string& startDir);

// Runs a dialog whose names get the extension ext forced. When the user picked an existing
// file whose name differs from the forced one only in the case of the extension, the picked
// name is kept, so that the file the user chose is the one used. A dialog that asks before
// replacing a file asked about the name the user gave: when forcing the extension names
// another file that exists, the user is asked whether to replace it, and No chooses nothing.
std::optional<FileChoice> ChooseFileWithExtension(Dialogs& dialogs,
                                                  const FileDialogRequest& request,
                                                  const std::string& ext);
// The same with the extension of the filter that the user chose; a name that ends in the
// extension of one of the dialog's filters (in any case) chooses that filter.
std::optional<FileChoice> ChooseFileWithFilterExtension(Dialogs& dialogs,
                                                        const FileDialogRequest& request);
// The chosen file with its extension forced. A dialog that asks before replacing a file asked
// about the name the user gave: when forcing names another file that exists, the user is
// asked again, and No chooses nothing.
std::optional<FileChoice> ForceExtensionAsking(Dialogs& dialogs, const FileDialogRequest& request,
                                               const FileChoice& chosen, const std::string& ext);
// The question asked then, for the file's path.
std::string ReplaceFileQuestion(const std::string& path);

// The save dialog of puzzles; true when the user chose a name, which is then in path.
bool PuzzleSaveDialog(Dialogs& dialogs, const std::string& startDir, std::string& path);
// The open (open true) or save dialog of word lists; true when the user chose a file.
bool WordListDialog(Dialogs& dialogs, const std::string& startDir, std::string& path,
                    std::string& title, bool open);

}  // namespace tg
