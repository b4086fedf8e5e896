#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "commands/puzzle_commands.h"
#include "commands/session.h"
#include "commands/word_list_commands.h"
#include "commands/word_list_editor_commands.h"
#include "export/export_command.h"
#include "fakes.h"
#include "model/word_list_editor.h"
#include "platform/qt/qt_documents.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_surface.h"
#include "print/print_command.h"
#include "temp_dir.h"
#include "unprivileged.h"

namespace tg::test {
namespace {

const std::string kOld = "\"DOG\",\"BARKS\"\r\n";

// A form started in a folder of no files, holding the puzzle CAT and the list CAT / PET.
struct Session {
    Session() {
        Startup(form, "/nonexistent-start-dir");
        form.PlaceWord("CAT");
        form.List1.Add("CAT", 0);
        form.StoreClue(0, "PET");
        form.ClueCount = 1;
    }
    FakeDialogs dialogs;
    RecordingSurface surface;
    MainForm form{dialogs, surface};
};

// Each writer of a user's file, through its command and its own way of reporting a failure;
// returns the message boxes it showed (a box with a choice is answered Cancel).
struct Writer {
    const char* name;
    const char* file;
    std::function<std::vector<FakeDialogs::Box>(const std::string& path)> write;
};

const Writer kWriters[] = {
    {"puzzle save", "p.tgp",
     [](const std::string& path) {
         Session s;
         s.form.PuzzlePath = path;
         s.dialogs.answers = {kAnswerCancel};
         SavePuzzle(s.form);
         return s.dialogs.boxes;
     }},
    {"word list save", "list.tgl",
     [](const std::string& path) {
         Session s;
         s.form.WordListPath = path;
         SaveWordList(s.form);
         return s.dialogs.boxes;
     }},
    {"editor Exit", "list.tgl",
     [](const std::string& path) {
         Session s;
         s.form.WordListPath = path;
         WordListEditor editor(s.form);
         OpenWordListEditor(editor);
         editor.TxtAnswer = "ANT";
         editor.TxtClue = "INSECT";
         editor.ClickAdd();
         ExitWordListEditor(editor);
         return s.dialogs.boxes;
     }},
    {"settings", "tessagram.cfg",
     [](const std::string& path) {
         Session s;
         s.form.PuzzleChanged = false;
         s.form.WordListPath = "/nonexistent-start-dir/list.tgl";
         s.form.SettingsPath = path;
         ExitRoutine(s.form);
         return s.dialogs.boxes;
     }},
    {"export", "p.ipuz",
     [](const std::string& path) {
         Session s;
         const auto grid = GridToExport(s.form);
         if (grid) WriteExport(s.dialogs, *grid, ExportFormat::kIpuz, path);
         return s.dialogs.boxes;
     }},
    {"PDF export", "p.pdf",
     [](const std::string& path) {
         Session s;
         QtDocuments documents;
         QtSurface measure(15, 15, Qt::white);
         WritePdfExport(s.form, documents, measure, path);
         return s.dialogs.boxes;
     }},
    {"PNG export", "p.png",
     [](const std::string& path) {
         Session s;
         QtDocuments documents;
         WritePicture(s.form, documents, PictureFormat::kPng, {}, path);
         return s.dialogs.boxes;
     }},
    {"SVG export", "p.svg",
     [](const std::string& path) {
         Session s;
         QtDocuments documents;
         WritePicture(s.form, documents, PictureFormat::kSvg, {}, path);
         return s.dialogs.boxes;
     }},
    // Print on a system without a printer: the pages go to the PDF file named.
    {"print to PDF", "p.pdf",
     [](const std::string& path) {
         Session s;
         QtPrinter printer(true);
         QtDocuments documents;
         QtSurface measure(15, 15, Qt::white);
         PrintServices services{[] {}, printer, documents, measure};
         s.dialogs.fileAnswers = {FileChoice{path, "p.pdf"}};
         PrintCommand(s.form, services);
         return s.dialogs.boxes;
     }},
};

std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// A file the user may not write is refused through the writer's own failure message, and
// stays as it was, with its mode; nothing is left behind. The folder lets the user make files,
// so only the file's own permission can refuse the write.
TEST(SafeWrite, AFileTheUserMayNotWriteIsRefusedAndKept) {
    for (const Writer& writer : kWriters) {
        TempDir dir;
        ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
        const std::string path = dir.File(writer.file);
        WriteBytes(path, kOld);
        ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
        const int status = RunUnprivileged([&] {
            const auto boxes = writer.write(path);
            return boxes.size() == 1 && boxes[0].text.find(path) != std::string::npos &&
                   boxes[0].text.find("Permission denied") != std::string::npos;
        });
        EXPECT_EQ(status, 0) << writer.name;
        EXPECT_EQ(ReadBytes(path), kOld) << writer.name;
        EXPECT_EQ(ModeOf(path), 0444u) << writer.name;
        EXPECT_EQ(Names(dir.path()), std::vector<std::string>{writer.file}) << writer.name;
    }
}

// A path that is a symbolic link (here a relative one, into another folder) is written through
// to the file it names; the link stays a link to it.
TEST(SafeWrite, ALinkIsWrittenThroughAndStaysALink) {
    for (const Writer& writer : kWriters) {
        TempDir dir;
        std::filesystem::create_directory(dir.File("synced"));
        const std::string target = dir.File("synced/") + writer.file;
        const std::string link = dir.File(writer.file);
        WriteBytes(target, kOld);
        ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
        const std::string relative = std::string("synced/") + writer.file;
        ASSERT_EQ(::symlink(relative.c_str(), link.c_str()), 0);

        EXPECT_TRUE(writer.write(link).empty()) << writer.name;
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << writer.name;
        EXPECT_EQ(std::filesystem::read_symlink(link), relative) << writer.name;
        EXPECT_NE(ReadBytes(target), kOld) << writer.name;
        EXPECT_EQ(ModeOf(target), 0640u) << writer.name;
        EXPECT_EQ(Names(dir.File("synced")), std::vector<std::string>{writer.file}) << writer.name;
    }
}

// The puzzle's failure box offers a retry: the user makes the file writable meanwhile, and the
// retry writes it.
TEST(SafeWrite, APuzzleSaveRefusedByPermissionCanBeRetried) {
    TempDir dir;
    ASSERT_EQ(::chmod(dir.path().c_str(), 0777), 0);
    const std::string path = dir.File("p.tgp");
    WriteBytes(path, kOld);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
    }
    const int status = RunUnprivileged([&] {
        Session s;
        s.form.PuzzlePath = path;
        s.dialogs.answers = {kAnswerRetry};
        s.dialogs.onBox = [&](const FakeDialogs::Box&) { ::chmod(path.c_str(), 0644); };
        SavePuzzle(s.form);
        return s.form.PuzzleSaved && s.dialogs.boxes.size() == 1 &&
               s.dialogs.boxes[0].style == kRetryCancel + kIconExclamation;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadBytes(path).size(), 2u * 84);  // CAT and the trailer
}

}  // namespace
}  // namespace tg::test
