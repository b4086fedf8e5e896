// The program's main window in a process of its own, worked through its widgets as a user
// works it, for the tests that kill it. Run in the folder whose tessagram.cfg names the word
// list and the puzzle to start with:
//   recovery_driver work          places words, types clues and a name, adds words in the
//                                 editor, then waits to be killed
//   recovery_driver work-hang     the same; once that work is copied, does more, and hangs in
//                                 the middle of writing its copy (after the file
//                                 "hanging" appears in the folder)
//   recovery_driver saved         the work of "work", then Save Puzzle and Save Word List
//   recovery_driver restore       answers Restore to the question at start, then saves both
// Saved and restored runs write what the window holds to state.txt before they save. Every
// message box is answered (Restore, else No, else its default) and its text added to boxes.txt.
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "files/recovery_header.h"
#include "model/grid.h"
#include "platform/file_io.h"
#include "platform/state_files.h"
#include "ui/main_window.h"
#include "ui/word_list_editor_window.h"

namespace {

constexpr int kPatienceMs = 120000;

// The disk's state files; armed, the next write stops half-way through its temporary file,
// says so, and never ends, as a write that the program is killed in.
class HangingStateFiles : public tg::DiskStateFiles {
  public:
    std::atomic<bool> armed{false};
    tg::FileResult Write(const std::string& path, const std::string& bytes) override {
        if (!armed.exchange(false)) return DiskStateFiles::Write(path, bytes);
        const std::string folder = path.substr(0, path.find_last_of('/'));
        std::ofstream(folder + "/.tessagram-partial", std::ios::binary)
            << bytes.substr(0, bytes.size() / 2);
        std::ofstream("hanging") << path << "\n";
        for (;;) ::pause();
    }
};

[[noreturn]] void Fail(const std::string& why) {
    std::cerr << "recovery_driver: " << why << "\n";
    std::exit(3);
}

template <typename T>
T* Find(QWidget* in, const char* name) {
    T* found = in->findChild<T*>(name);
    if (!found) Fail(std::string("no ") + name);
    return found;
}

// Answers each message box as it comes: the box's text goes to boxes.txt.
void AnswerBoxes() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    std::ofstream("boxes.txt", std::ios::app) << box->text().toStdString() << "\n";
    for (QAbstractButton* button : box->buttons()) {
        if (button->text() == "Restore") return button->click();
    }
    if (QAbstractButton* no = box->button(QMessageBox::No)) return no->click();
    if (box->defaultButton()) return box->defaultButton()->click();
    box->buttons().front()->click();
}

class Driver {
  public:
    explicit Driver(HangingStateFiles& files) : window_(nullptr, &files) {}

    void Start() {
        window_.Startup(tg::CurrentDirectory());
        window_.show();
        if (!QTest::qWaitForWindowExposed(&window_)) Fail("the window did not show");
    }

    // The work of a session: words added in the editor, placed with typed clues, a name.
    void Work() {
        AddWords({{"GNU", "ANTELOPE"}, {"ZEBU", "HUMPED OX"}});
        Place("ANT", "A small insect", 22, true);
        Place("ZEBU", "Humped ox of India", 5, false);
        Place("EMU", "A big bird", 63, true);
        Place("GNU", "Wildebeest", 101, false);
        TypeName("Sunday best");
    }
    // More work, after the first is copied.
    void MoreWork() {
        AddWords({{"ELK", "DEER"}});
        Place("YAK", "Shaggy ox", 201, true);
    }

    void AddWords(const std::vector<std::pair<std::string, std::string>>& words) {
        Find<QAction>(&window_, "menEeditlist")->trigger();
        QWidget* editor = Find<tg::WordListEditorWindow>(&window_, "FormEdit");
        for (const auto& [word, clue] : words) {
            QTest::keyClicks(Find<QLineEdit>(editor, "txtanswer"), QString::fromStdString(word));
            QTest::keyClicks(Find<QLineEdit>(editor, "txtclue"), QString::fromStdString(clue));
            QTest::mouseClick(Find<QPushButton>(editor, "btnAdd"), Qt::LeftButton);
        }
    }

    // A click on the square and on Across or Down, a click on the word in the word list, the
    // clue typed over the one shown, and a double-click on the word.
    void Place(const std::string& word, const std::string& clue, int square, bool across) {
        const QPoint centre(qRound((((square - 1) % 20) * 250 + 125) / 15.0),
                            qRound((((square - 1) / 20) * 250 + 125) / 15.0));
        QTest::mouseClick(Find<QWidget>(&window_, "Pict1"), Qt::LeftButton, {}, centre);
        QTest::mouseClick(Find<QPushButton>(&window_, across ? "Btnacross" : "Btndown"),
                          Qt::LeftButton);
        auto* list = Find<QListView>(&window_, "List1");
        QModelIndex item;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            if (list->model()->index(row, 0).data().toString().toStdString() == word)
                item = list->model()->index(row, 0);
        }
        if (!item.isValid()) Fail("no word " + word + " in the list");
        list->scrollTo(item);
        const QPoint at = list->visualRect(item).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        auto* clueBox = Find<QLineEdit>(&window_, "TxtClue");
        clueBox->selectAll();
        QTest::keyClicks(clueBox, QString::fromStdString(clue));
        const int before = window_.form().puzzle.WordCount;
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        if (window_.form().puzzle.WordCount != before + 1) Fail(word + " was not placed");
    }

    void TypeName(const std::string& name) {
        auto* box = Find<QLineEdit>(&window_, "txtpuzzlenum");
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::fromStdString(name));
    }

    // Waits until the window's own copy holds the puzzle name, this many placed words and
    // this many list words.
    void WaitForCopy(const std::string& name, int puzzleWords, int listWords) {
        const bool copied = QTest::qWaitFor(
            [&] {
                std::string bytes;
                const std::string header =
                    tg::JoinPath(window_.recovery().CopyFolder(), tg::kRecoveryHeaderName);
                if (!tg::ReadWholeFile(header, bytes, tg::kMaxRecoveryHeaderBytes)) return false;
                const auto parsed = tg::ParseRecoveryHeader(bytes);
                return parsed && parsed->puzzleName == name && parsed->puzzleWords == puzzleWords &&
                       parsed->listWords == listWords;
            },
            kPatienceMs);
        if (!copied) Fail("the work was not copied");
    }

    // What the window holds, with the folder it started in left out of the paths.
    void WriteState() {
        const tg::MainForm& f = window_.form();
        const std::string folder = tg::CurrentDirectory();
        auto local = [&folder](std::string text) {
            for (auto at = text.find(folder); at != std::string::npos; at = text.find(folder))
                text.replace(at, folder.size(), "FOLDER");
            return text;
        };
        std::ofstream out("state.txt", std::ios::binary);
        out << "caption " << local(window_.windowTitle().toStdString()) << "\n";
        out << "name " << Find<QLineEdit>(&window_, "txtpuzzlenum")->text().toStdString() << "\n";
        out << "designer " << f.DesignerName << "\n";
        out << "puzzle path " << local(f.PuzzlePath) << "\n";
        out << "changed " << f.PuzzleChanged << " " << f.WordListChanged << "\n";
        out << "list path " << local(f.WordListPath) << " " << f.LblWordFile << "\n";
        std::string grid;
        for (int n = 1; n <= tg::kSquares; ++n) grid += f.puzzle.Cells[n].Letter;
        out << "grid " << grid << "\n";
        // The words by square and direction: a save orders them so; placing does not.
        std::vector<std::string> words;
        for (int i = 0; i < f.puzzle.WordCount; ++i) {
            const tg::PuzzleWord& w = f.puzzle.Words[i];
            words.push_back(std::to_string(1000 + w.StartCell) + (w.IsAcross() ? " A " : " D ") +
                            std::string(w.WordText()) + " / " +
                            std::string(tg::Trim(w.ClueField())));
        }
        std::sort(words.begin(), words.end());
        for (const std::string& w : words) out << "word " << w << "\n";
        for (int i = 0; i < f.List1.Count(); ++i)
            out << "list " << f.List1.Text(i) << " / "
                << f.ListClues[static_cast<std::size_t>(f.List1.ItemData(i))] << "\n";
    }

    void SaveAndExit() {
        Find<QAction>(&window_, "menFsave")->trigger();
        Find<QAction>(&window_, "menFsavelist")->trigger();
        Find<QAction>(&window_, "menFquit")->trigger();
    }

    void OfferCopies() { window_.OfferRecoveryCopies(); }

  private:
    tg::MainWindow window_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) Fail("usage: recovery_driver work|work-hang|saved|restore");
    const std::string mode = argv[1];
    QApplication app(argc, argv);
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, &AnswerBoxes);
    answering.start(20);
    HangingStateFiles files;
    Driver driver(files);
    driver.Start();
    if (mode == "restore") {
        driver.OfferCopies();
        driver.WriteState();
        driver.SaveAndExit();
        return 0;
    }
    driver.Work();
    if (mode == "saved") {
        driver.WriteState();
        driver.SaveAndExit();
        return 0;
    }
    if (mode == "work-hang") {
        driver.WaitForCopy("Sunday best", 4, 6);
        files.armed = true;
        driver.MoreWork();
    }
    return app.exec();
}
