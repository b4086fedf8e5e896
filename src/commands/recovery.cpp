#include "commands/recovery.h"

#include <algorithm>
#include <new>
#include <optional>
#include <utility>

#include "commands/puzzle_commands.h"
#include "commands/word_list_commands.h"
#include "files/puzzle_file.h"
#include "files/recovery_header.h"
#include "files/word_list_file.h"
#include "model/grid.h"
#include "platform/windows1252.h"

namespace tg {

// What a copy's files hold, read and checked before the copy is offered.
struct LoadedRecoveryCopy {
    ParsedPuzzle puzzle;
    std::shared_ptr<std::string> listText;
    ParsedWordList list;
};

// One write of a copy: made on the program's thread, run in the background. It holds copies of
// everything it writes, so that the form may change meanwhile.
struct RecoveryStore::Job {
    std::uint64_t epoch = 0;
    std::string folder;
    Content content;
    std::string puzzleFile;  // the puzzle is written to it when not empty
    std::string listFile;
    std::optional<ListItems> list;  // written to listFile when present
    std::optional<ClueTable> clues;
    std::string header;
    FileResult result;
};

namespace {

std::string Inside(const std::string& folder, const std::string& name) {
    return JoinPath(folder, name);
}

// The header first, so that a removal cut short leaves no copy that would be offered.
void RemoveCopyFolder(StateFiles& files, const std::string& folder) {
    files.Remove(Inside(folder, kRecoveryHeaderName));
    files.RemoveFolder(folder);
}

// The name of a copy's folder: the time of its first write and a number, "1797157320-0".
bool IsCopyName(const std::string& name) {
    return !name.empty() && name.size() <= 40 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '-';
    });
}

bool LoadCopy(StateFiles& files, const std::string& folder, const RecoveryHeader& header,
              LoadedRecoveryCopy& loaded) {
    if (!header.puzzleFile.empty()) {
        std::string bytes;
        if (!files.Read(Inside(folder, header.puzzleFile), bytes, kMaxPuzzleFileBytes))
            return false;
        loaded.puzzle = ParsePuzzle(bytes, false);
        if (loaded.puzzle.status != ParsedPuzzle::Status::kOk) return false;
    }
    if (!header.listFile.empty()) {
        loaded.listText = std::make_shared<std::string>();
        if (!files.Read(Inside(folder, header.listFile), *loaded.listText, kMaxWordListBytes))
            return false;
        try {
            loaded.list = ParseWordList(*loaded.listText);
        } catch (const std::exception&) {
            return false;
        }
        if (loaded.list.error != 0) return false;
    }
    return true;
}

std::string WordCountText(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " word" : " words");
}

// "13 Dec 2026 10:42".
std::string DateText(const LocalTime& t) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    const char* month = t.month >= 1 && t.month <= 12 ? kMonths[t.month - 1] : "";
    return std::to_string(t.day) + " " + month + " " + std::to_string(t.year) + " " +
           twoDigits(t.hour) + ":" + twoDigits(t.minute);
}

// The file name at the end of a path.
std::string FileNameOf(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

std::string RestoreQuestion(const RecoveryHeader& h, const LoadedRecoveryCopy& loaded,
                            const LocalTime& changed) {
    std::vector<std::string> parts;
    if (!h.puzzleFile.empty()) {
        std::string name =
            !h.puzzleNameUnicode.empty() ? h.puzzleNameUnicode : Windows1252ToUtf8(h.puzzleName);
        if (name.empty() && !h.puzzlePath.empty()) name = FileNameOf(h.puzzlePath);
        const std::string words = " (" + WordCountText(loaded.puzzle.words.size()) + ")";
        parts.push_back(name.empty() ? "the untitled puzzle" + words
                                     : "the puzzle " + name + words);
    }
    if (!h.listFile.empty()) {
        parts.push_back(h.listPath.empty() ? "the word list not yet saved"
                                           : "the word list " + h.listTitle + " (changed)");
    }
    std::string what = parts.front();
    if (parts.size() > 1) what += " and " + parts.back();
    return "Tessagram ended without saving. Restore " + what + ", last changed " +
           DateText(changed) + "?";
}

// The puzzle as the copy holds it, as unsaved changes to its own file (or to no file).
void RestorePuzzle(MainForm& form, const RecoveryHeader& h, const ParsedPuzzle& parsed) {
    Puzzle& puzzle = form.puzzle;
    puzzle.WordCount = static_cast<int>(parsed.words.size());
    std::copy(parsed.words.begin(), parsed.words.end(), puzzle.Words.begin());
    // The trailer also stands in the spare entry above the words, where the next save builds
    // its own from it, so that the save writes what the lost program's save would have.
    const auto count = static_cast<std::size_t>(puzzle.WordCount);
    puzzle.Words[count] = parsed.trailer;
    if (count + 1 < puzzle.Words.size()) puzzle.Words[count + 1] = parsed.trailer;
    form.DesignerName = h.designerName;
    form.PuzzlePath = h.puzzlePath;
    form.Caption = h.puzzlePath.empty() ? "Tessagram" : kCaptionWithPath + h.puzzlePath;
    form.PuzzleCommandsEnabled = puzzle.WordCount > 0 || !h.puzzlePath.empty();
    InitGrid(puzzle, form.grid);
    RedrawWords(puzzle, form.grid);
    form.PuzzleName = h.puzzleName.substr(0, static_cast<std::size_t>(kMaxPuzzleNameLength));
    form.PuzzleNameUnicode = h.puzzleNameUnicode;
    form.History.ClearUnsaved();
    form.PuzzleChanged = true;
}

// The word list as the copy holds it, in the same order, as changes not yet in its file.
void RestoreList(MainForm& form, const RecoveryHeader& h, LoadedRecoveryCopy& loaded) {
    form.ClueCount = static_cast<int>(loaded.list.words.Count());
    form.ListClues.Assign(std::move(loaded.list.clues), loaded.listText);
    form.List1Index = -1;
    form.List1.AssignInOrder(std::move(loaded.list.words), loaded.listText);
    form.WordListPath = h.listPath;
    form.WordFileTitle = h.listTitle;
    form.ShowWordFileTitle();
    form.WordListEdited();
    // The editor takes them as changes that its Exit writes.
    form.WordListAdded();
}

}  // namespace

// In the background: the puzzle and list files, then the header that names them, then the
// removal of the files that the header no longer names.
void RecoveryStore::WriteCopyFiles(StateFiles& files, Job& job) {
    try {
        job.result = files.MakePrivateFolder(job.folder);
        if (job.result && !job.puzzleFile.empty())
            job.result = files.Write(Inside(job.folder, job.puzzleFile), job.content.puzzleBytes);
        if (job.result && job.list) {
            const std::string bytes = FormatWordList(*job.list, *job.clues);
            // The copies of the list go here, not on the program's thread.
            job.list.reset();
            job.clues.reset();
            job.result = files.Write(Inside(job.folder, job.listFile), bytes);
        }
    } catch (const std::bad_alloc&) {
        job.result = FileResult{kPathFileAccessError, "not enough memory"};
    }
    job.list.reset();
    job.clues.reset();
    if (!job.result) return;
    job.result = files.Write(Inside(job.folder, kRecoveryHeaderName), job.header);
    if (!job.result) return;
    for (const std::string& name : files.List(job.folder)) {
        if (name != kRecoveryHeaderName && name != job.puzzleFile && name != job.listFile)
            files.Remove(Inside(job.folder, name));
    }
}

RecoveryStore::RecoveryStore(MainForm& form, const RecoveryServices& services, std::string root)
    : form_(form), services_(services), root_(std::move(root)) {}

RecoveryStore::~RecoveryStore() {
    quiet_ = true;
    services_.timer.Stop();
    services_.background.Wait();
}

RecoveryStore::Content RecoveryStore::Current(bool withPuzzle) const {
    Content c;
    if (withPuzzle && form_.PuzzleChanged) {
        c.hasPuzzle = true;
        // Ordered and numbered on a copy: the form's words stay as they are.
        Puzzle puzzle = form_.puzzle;
        c.puzzleBytes = PuzzleFileBytes(puzzle, form_.PuzzleName, form_.DesignerName);
        c.puzzlePath = form_.PuzzlePath;
        c.puzzleName = form_.PuzzleName;
        c.puzzleNameUnicode = form_.PuzzleNameUnicode;
        c.designerName = form_.DesignerName;
        c.puzzleWords = puzzle.WordCount;
    }
    if (form_.WordListUnsaved()) {
        c.hasList = true;
        c.listEdits = form_.WordListEdits;
        c.listPath = form_.WordListPath;
        c.listTitle = form_.WordFileTitle;
        c.listWords = form_.List1.Count();
    }
    return c;
}

void RecoveryStore::Notice() {
    Content now = Current(true);
    if (!now.hasPuzzle && !now.hasList) {
        services_.timer.Stop();
        due_ = false;
        noticed_ = Content{};
        if (folderMayExist_) RemoveOwnCopy();
        ReleaseRestored();
        return;
    }
    if (now == noticed_) return;
    noticed_ = std::move(now);
    lastChange_ = services_.clock.Milliseconds();
    lastChangeWall_ = services_.clock.WallSeconds();
    // Undone back to what the copy holds.
    if (copyWritten_ && !writing_ && noticed_ == written_) {
        services_.timer.Stop();
        due_ = false;
        return;
    }
    if (!due_) firstChange_ = lastChange_;
    due_ = true;
    const std::int64_t at =
        std::min(lastChange_ + kRecoveryDelayMs, firstChange_ + kRecoveryIntervalMs);
    services_.timer.Start(std::max<std::int64_t>(0, at - lastChange_), [this] { WriteNow(); });
}

void RecoveryStore::WriteNow() {
    services_.timer.Stop();
    if (CommandUnderWay()) {
        services_.timer.Start(kRecoveryRetryMs, [this] { WriteNow(); });
        return;
    }
    due_ = false;
    if (writing_) {
        again_ = true;
        return;
    }
    Write(Current(true));
}

void RecoveryStore::Write(Content content) {
    if (!content.hasPuzzle && !content.hasList) return;
    if (copyWritten_ && content == written_) return;
    const std::shared_ptr<Job> job = MakeJob(std::move(content));
    if (!job) return;
    writing_ = true;
    StateFiles& files = services_.files;
    services_.background.Run([&files, job] { WriteCopyFiles(files, *job); },
                             [this, job] { Written(*job); });
}

std::shared_ptr<RecoveryStore::Job> RecoveryStore::MakeJob(Content content) {
    if (const FileResult taken = TakeOwnFolder(); !taken) {
        Report(taken);
        return nullptr;
    }
    auto job = std::make_shared<Job>();
    job->epoch = epoch_;
    job->folder = ownFolder_;
    ++number_;
    RecoveryHeader header;
    header.changed = lastChangeWall_ != 0 ? lastChangeWall_ : services_.clock.WallSeconds();
    if (content.hasPuzzle) {
        job->puzzleFile = RecoveryPuzzleFileName(number_);
        header.puzzleFile = job->puzzleFile;
        header.puzzlePath = content.puzzlePath;
        header.puzzleName = content.puzzleName;
        header.puzzleNameUnicode = content.puzzleNameUnicode;
        header.designerName = content.designerName;
        header.puzzleWords = content.puzzleWords;
        header.puzzleChanged = true;
    }
    if (content.hasList) {
        // A list that has not changed since the last copy stays in that copy's file.
        if (copyWritten_ && written_.hasList && written_.listEdits == content.listEdits) {
            job->listFile = writtenListFile_;
        } else {
            job->listFile = RecoveryListFileName(number_);
            job->list.emplace(form_.List1);
            job->list->SetObserver(nullptr);
            job->clues.emplace(form_.ListClues);
        }
        header.listFile = job->listFile;
        header.listPath = content.listPath;
        header.listTitle = content.listTitle;
        header.listWords = content.listWords;
    }
    job->header = FormatRecoveryHeader(header);
    job->content = std::move(content);
    folderMayExist_ = true;
    return job;
}

void RecoveryStore::Written(Job& job) {
    writing_ = false;
    if (job.epoch == epoch_) {
        if (job.result) {
            written_ = std::move(job.content);
            writtenPuzzleFile_ = job.puzzleFile;
            writtenListFile_ = job.listFile;
            copyWritten_ = true;
            ReleaseRestored();
        } else {
            Report(job.result);
        }
    }
    if (again_) {
        again_ = false;
        WriteNow();
    }
}

FileResult RecoveryStore::TakeOwnFolder() {
    if (lock_) return {};
    if (root_.empty()) return FileResult{kPathNotFound, "no home folder"};
    if (FileResult made = services_.files.MakePrivateFolder(root_); !made) return made;
    // A name of its own: the time of the first copy, and a number when that is taken. The lock
    // comes first, so that another program never sees the folder without it.
    const std::string stamp = std::to_string(services_.clock.WallSeconds());
    for (int n = 0; n < 100; ++n) {
        const std::string folder = Inside(root_, stamp + "-" + std::to_string(n));
        if (services_.files.Exists(folder) || services_.files.Exists(folder + ".lock")) continue;
        std::shared_ptr<FileLock> lock = services_.locks.Make(folder + ".lock");
        if (const FileResult locked = lock->TryLock(); !locked) {
            if (locked.number == kFileAlreadyOpen) continue;
            return locked;
        }
        lock_ = std::move(lock);
        ownFolder_ = folder;
        return {};
    }
    return FileResult{kPathFileAccessError, "every name for a copy is taken"};
}

void RecoveryStore::RemoveOwnCopy() {
    ++epoch_;
    copyWritten_ = false;
    folderMayExist_ = false;
    written_ = Content{};
    writtenPuzzleFile_.clear();
    writtenListFile_.clear();
    StateFiles& files = services_.files;
    services_.background.Run([&files, folder = ownFolder_] { RemoveCopyFolder(files, folder); },
                             [] {});
}

// The copies put back at start go once this program's own copy holds their work, or nothing
// is unsaved any more. Each lock is let go after its folder has gone.
void RecoveryStore::ReleaseRestored() {
    StateFiles& files = services_.files;
    for (HeldCopy& held : restored_) {
        services_.background.Run(
            [&files, folder = held.folder] { RemoveCopyFolder(files, folder); },
            [lock = std::move(held.lock)] { lock->Unlock(); });
    }
    restored_.clear();
}

void RecoveryStore::Report(const FileResult& failure) {
    if (reported_ || quiet_) return;
    reported_ = true;
    form_.dialogs.MessageBox(kRecoveryWriteFailedText + failure.reason + " (" + root_ + ")");
}

struct RecoveryStore::FoundCopy {
    std::string folder;
    std::shared_ptr<FileLock> lock;
    std::optional<RecoveryHeader> header;  // none when it cannot be read
};

std::vector<RecoveryStore::FoundCopy> RecoveryStore::FindCopies() {
    StateFiles& files = services_.files;
    std::vector<FoundCopy> found;
    for (const std::string& name : files.List(root_)) {
        const bool lockFile = name.size() > 5 && name.ends_with(".lock");
        const std::string id = lockFile ? name.substr(0, name.size() - 5) : name;
        const std::string folder = Inside(root_, id);
        const bool held = folder == ownFolder_ ||
                          std::any_of(restored_.begin(), restored_.end(),
                                      [&](const HeldCopy& c) { return c.folder == folder; });
        if (!IsCopyName(id) || held) continue;
        if (lockFile) {
            // A stale lock whose folder has gone is let go.
            if (files.IsFolder(folder)) continue;
            const std::unique_ptr<FileLock> lock = services_.locks.Make(Inside(root_, name));
            if (lock->TryLock()) lock->Unlock();
            continue;
        }
        if (!files.IsFolder(folder)) continue;
        // A lock that another running program holds: its copy is its own.
        std::shared_ptr<FileLock> lock = services_.locks.Make(folder + ".lock");
        if (!lock->TryLock()) continue;
        // A folder without a header holds no copy: its first write or its removal was cut
        // short.
        if (!files.Exists(Inside(folder, kRecoveryHeaderName))) {
            RemoveCopyFolder(files, folder);
            lock->Unlock();
            continue;
        }
        std::string bytes;
        std::optional<RecoveryHeader> header;
        if (files.Read(Inside(folder, kRecoveryHeaderName), bytes, kMaxRecoveryHeaderBytes))
            header = ParseRecoveryHeader(bytes);
        found.push_back({folder, std::move(lock), std::move(header)});
    }
    // Newest first; those that cannot be read at the end.
    std::stable_sort(found.begin(), found.end(), [](const FoundCopy& a, const FoundCopy& b) {
        const std::int64_t ta = a.header ? a.header->changed : -1;
        const std::int64_t tb = b.header ? b.header->changed : -1;
        return ta != tb ? ta > tb : a.folder < b.folder;
    });
    return found;
}

void RecoveryStore::OfferCopies() {
    std::vector<FoundCopy> copies = FindCopies();
    bool restored = false;
    for (FoundCopy& copy : copies) {
        // After a Restore the others wait for the next start, as Later keeps them.
        if (restored) {
            copy.lock->Unlock();
            continue;
        }
        LoadedRecoveryCopy loaded;
        if (!copy.header || !LoadCopy(services_.files, copy.folder, *copy.header, loaded)) {
            form_.dialogs.MessageBox("The recovery copy " + copy.folder + " cannot be read.");
            copy.lock->Unlock();
            continue;
        }
        const std::string question =
            RestoreQuestion(*copy.header, loaded, services_.clock.Local(copy.header->changed));
        const int answer =
            form_.dialogs.Choose(question, {"Restore", "Discard", "Later"}, 0, 2, kIconQuestion);
        if (answer == 0 && Restore(*copy.header, loaded)) {
            restored = true;
            restored_.push_back({copy.folder, std::move(copy.lock)});
            continue;
        }
        if (answer == 1) RemoveCopyFolder(services_.files, copy.folder);
        copy.lock->Unlock();
    }
    Notice();
}

bool RecoveryStore::Restore(const RecoveryHeader& header, LoadedRecoveryCopy& loaded) {
    // What start-up opened and has not saved is asked about first, as before any other
    // command that replaces it.
    if (!header.puzzleFile.empty() && !PuzzlePromptAllowsGoingOn(form_)) return false;
    if (!header.listFile.empty() && !WordListPromptAllowsGoingOn(form_)) return false;
    if (!header.puzzleFile.empty()) RestorePuzzle(form_, header, loaded.puzzle);
    if (!header.listFile.empty()) RestoreList(form_, header, loaded);
    // A write under way holds the work from before: the restored copy waits for the next.
    ++epoch_;
    return true;
}

void RecoveryStore::End(bool keepUnsavedList) {
    services_.timer.Stop();
    due_ = false;
    services_.background.Wait();
    if (keepUnsavedList && form_.WordListUnsaved()) {
        // The puzzle was saved or given up at the prompts: the copy keeps the list alone.
        Write(Current(false));
    } else {
        if (folderMayExist_) RemoveOwnCopy();
        ReleaseRestored();
    }
    services_.background.Wait();
    // The program ends: a copy kept is for the next start to offer.
    lock_.reset();
}

}  // namespace tg
