/*
 * Builds the file dialog requests for puzzles and word lists and forces an extension onto the
 * names the user picks. A dialog returns a FileChoice. ForceChosenExtension ends its names with a
 * NUL, as the dialog's buffers do, and lets CheckFile cut them there and replace everything from
 * the first period on. It keeps the picked name when that differs only in case and the file
 * exists. ForceExtensionAsking adds a replace question, and the Choose and Dialog functions chain
 * dialog, forcing and question, giving nothing or false on cancel or No.
 */
#include "files/file_names.h"

#include "platform/file_io.h"

namespace tg {
namespace {

// ASCII only: subtracting 32 maps 'a'..'z' to 'A'..'Z'; every other byte, UTF-8 ones included, is
// left unchanged.
char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c;
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
    }
    return true;
}

FileChoice ForceChosenExtension(const FileChoice& chosen, const std::string& ext) {
    // The dialog's buffers end the names with NUL characters.
    FileChoice result{chosen.path + '\0', chosen.title + '\0', chosen.filter};
    // CutAtNul empties a text that holds no NUL, so without the appended NUL the path and title
    // would come back empty.
    CheckFile(result.path, result.title, ext);
    // Example: picked "/d/Puz.TGP" with ext ".tgp" is forced to "/d/Puz.tgp"; the two differ but
    // match ignoring case, so if "/d/Puz.TGP" exists the unforced choice is returned, title and
    // all.
    if (result.path != chosen.path && EqualIgnoringCase(result.path, chosen.path) &&
        FileExists(chosen.path)) {
        return chosen;
    }
    return result;
}

}  // namespace

// Only the text's letters are lowered, so an end with capitals can never match.
bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
    if (text.size() < end.size()) return false;
    for (std::size_t i = 0; i < end.size(); ++i) {
        char c = text[text.size() - end.size() + i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != end[i]) return false;
    }
    return true;
}

std::string FileTitle(const std::string& path) {
    // Only '/' separates folders; a path without one is its own title.
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string CutAtNul(const std::string& text) {
    const auto nul = text.find('\0');
    // Returns empty rather than the whole text when no NUL is found, so callers must pass text
    // that ends in a NUL.
    return nul == std::string::npos ? std::string() : text.substr(0, nul);
}

std::string ForceExtension(const std::string& name, const std::string& ext) {
    // Example: "a.b.tgp" with ".tgl" gives "a.tgl"; with no period find returns npos and substr
    // keeps the whole name.
    return name.substr(0, name.find('.')) + ext;
}

void CheckFile(std::string& filepath, std::string& filetitle, const std::string& ext) {
    filetitle = CutAtNul(filetitle);
    filepath = CutAtNul(filepath);
    // When either name is empty after cutting, both stay as cut and no extension is forced.
    if (filepath.empty() || filetitle.empty()) return;
    filetitle = ForceExtension(filetitle, ext);
    // The extension is forced on the last part only, so a folder with a period survives:
    // "/my.dir/x" with ".tgp" gives "/my.dir/x.tgp".
    const auto slash = filepath.find_last_of('/');
    const auto nameStart = slash == std::string::npos ? 0 : slash + 1;
    filepath = filepath.substr(0, nameStart) + ForceExtension(filepath.substr(nameStart), ext);
}

FileDialogRequest PuzzleSaveDialogRequest(const std::string& startDir) {
    return FileDialogRequest{.save = true,
                             .title = "Save File As...",
                             .filters = {{"CrossWord (*.TGP)", "*.TGP"}},
                             .startDir = startDir,
                             .mustExist = false,
                             .confirmOverwrite = true,
                             .defaultExt = "tgp"};
}

FileDialogRequest WordListDialogRequest(const std::string& startDir, bool open) {
    return FileDialogRequest{.save = !open,
                             .title = open ? "Open Words List File" : "Save Words List",
                             .filters = {{"Words List (*.TGL)", "*.TGL"}},
                             .startDir = startDir,
                             .mustExist = false,
                             .confirmOverwrite = false,
                             .defaultExt = ""};
}

FileDialogRequest OpenPuzzleDialogRequest(const std::string& startDir) {
    return FileDialogRequest{
        .save = false,
        .title = "Open Puzzle",
        .filters = {{"Cross Word (*.tgp)", "*.TGP"}, {"Puzzle file(*.pzl)", "*.PZL"}},
        .startDir = startDir,
        .mustExist = true,
        .confirmOverwrite = false,
        .defaultExt = ""};
}

std::string ReplaceFileQuestion(const std::string& path) {
    return path + " already exists.\rDo you want to replace it?";
}

std::optional<FileChoice> ForceExtensionAsking(Dialogs& dialogs, const FileDialogRequest& request,
                                               const FileChoice& chosen, const std::string& ext) {
    FileChoice forced = ForceChosenExtension(chosen, ext);
    // Asks only when the request confirms overwrites, forcing changed the path and that file
    // exists; No is the default button, and any answer but Yes gives nothing.
    if (request.confirmOverwrite && forced.path != chosen.path && FileExists(forced.path) &&
        dialogs.MessageBox(ReplaceFileQuestion(forced.path),
                           kYesNo + kIconExclamation + kDefaultButton2) != kAnswerYes) {
        return std::nullopt;
    }
    return forced;
}

std::optional<FileChoice> ChooseFileWithExtension(Dialogs& dialogs,
                                                  const FileDialogRequest& request,
                                                  const std::string& ext) {
    const auto chosen = dialogs.ChooseFile(request);
    if (!chosen) return std::nullopt;
    return ForceExtensionAsking(dialogs, request, *chosen, ext);
}

std::optional<FileChoice> ChooseFileWithFilterExtension(Dialogs& dialogs,
                                                        const FileDialogRequest& request) {
    auto chosen = dialogs.ChooseFile(request);
    // With no filters there is no extension to force, so even a chosen file gives nothing.
    if (!chosen || request.filters.empty()) return std::nullopt;
    // An out-of-range index falls back to the first filter, so indexing the filters below stays in
    // bounds.
    if (chosen->filter < 0 || chosen->filter >= static_cast<int>(request.filters.size()))
        chosen->filter = 0;
    // A name typed with the extension of an offered type chooses that type.
    for (std::size_t i = 0; i < request.filters.size(); ++i) {
        // Filters are tried in order and the first whose extension ends the typed path wins.
        if (EndsWithIgnoringCase(chosen->path, FilterExtension(request.filters[i]))) {
            chosen->filter = static_cast<int>(i);
            break;
        }
    }
    return ForceExtensionAsking(
        dialogs, request, *chosen,
        FilterExtension(request.filters[static_cast<std::size_t>(chosen->filter)]));
}

bool PuzzleSaveDialog(Dialogs& dialogs, const std::string& startDir, std::string& path) {
    // The request confirms overwrites, so a forced ".tgp" naming another existing file brings the
    // replace question.
    const auto chosen = ChooseFileWithExtension(dialogs, PuzzleSaveDialogRequest(startDir), ".tgp");
    if (!chosen) return false;
    path = chosen->path;
    return true;
}

bool WordListDialog(Dialogs& dialogs, const std::string& startDir, std::string& path,
                    std::string& title, bool open) {
    // The word list request never confirms overwrites, so forcing ".tgl" asks no question, even
    // when saving.
    const auto chosen =
        ChooseFileWithExtension(dialogs, WordListDialogRequest(startDir, open), ".tgl");
    if (!chosen) return false;
    path = chosen->path;
    title = chosen->title;
    return true;
}

}  // namespace tg
