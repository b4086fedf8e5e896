#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "files/recovery_header.h"
#include "model/main_form.h"
#include "platform/background.h"
#include "platform/clock.h"
#include "platform/file_lock.h"
#include "platform/state_files.h"

namespace tg {

// A copy is written this long after the last change...
inline constexpr std::int64_t kRecoveryDelayMs = 2000;
// ...and at least this often while changes go on.
inline constexpr std::int64_t kRecoveryIntervalMs = 30000;
// A copy that falls due while a command waits for an answer is tried again this much later.
inline constexpr std::int64_t kRecoveryRetryMs = 500;

inline constexpr const char* kRecoveryWriteFailedText = "Recovery copies cannot be written: ";

struct LoadedRecoveryCopy;

// What the recovery copies need of the platform.
struct RecoveryServices {
    Clock& clock;
    Timer& timer;
    Background& background;
    StateFiles& files;
    FileLocks& locks;
};

// Keeps, for one running program, a recovery copy of the work that no file holds yet: the
// changed puzzle and the word list's changes, in a folder of their own below `root`, under a
// lock that this program holds while it runs. The copy is written in the background, after
// the changes have paused and at least every half minute while they go on; it goes once
// nothing is unsaved. Writing it changes nothing of the form. At the next start, the copies of
// programs that ended without removing theirs (their lock is stale) are offered back.
class RecoveryStore {
  public:
    RecoveryStore(MainForm& form, const RecoveryServices& services, std::string root);
    // Waits for a write under way. The copy stays: a program that ends without End has not
    // ended normally.
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    // Whether a command is under way, waiting in a dialog for the user: its state may be
    // half-changed then (a new file's path with the old words), so no copy is taken of it.
    std::function<bool()> CommandUnderWay = [] { return false; };

    // Told after anything may have changed: a new change schedules a copy; a form with
    // nothing unsaved has its copy removed.
    void Notice();
    // Writes the copy now, if it does not hold the form's unsaved work yet (the timer's call).
    void WriteNow();
    // At start, once the window is up: offers the copies of programs that ended without
    // saving, one after the other, newest first. Restore puts one back (after the save
    // prompts, when the form has unsaved work of its own) and keeps the rest for the next
    // start; Discard removes the copy; Later keeps it. A copy that cannot be read is named in
    // a message and kept.
    void OfferCopies();
    // At a normal end: the copy goes, unless keepUnsavedList (the user kept the word list's
    // changes without saving them): then the list's latest state is written and kept. Either
    // way the lock is let go.
    void End(bool keepUnsavedList);

    // The folder of this program's copy; empty until its first copy is written.
    const std::string& CopyFolder() const { return ownFolder_; }

  private:
    // What a copy holds, or is to hold.
    struct Content {
        bool hasPuzzle = false;
        std::string puzzleBytes;  // the puzzle file as a save would write it
        std::string puzzlePath;
        std::string puzzleName;
        std::string puzzleNameUnicode;
        std::string designerName;
        int puzzleWords = 0;
        bool hasList = false;
        std::uint64_t listEdits = 0;
        std::string listPath;
        std::string listTitle;
        std::int64_t listWords = 0;
        bool operator==(const Content&) const = default;
    };
    struct Job;
    struct HeldCopy {
        std::string folder;
        std::shared_ptr<FileLock> lock;
    };
    struct FoundCopy;

    Content Current(bool withPuzzle) const;
    void Write(Content content);
    std::shared_ptr<Job> MakeJob(Content content);
    static void WriteCopyFiles(StateFiles& files, Job& job);
    void Written(Job& job);
    FileResult TakeOwnFolder();
    void RemoveOwnCopy();
    void ReleaseRestored();
    void Report(const FileResult& failure);
    std::vector<FoundCopy> FindCopies();
    bool Restore(const RecoveryHeader& header, LoadedRecoveryCopy& loaded);

    MainForm& form_;
    RecoveryServices services_;
    std::string root_;
    std::string ownFolder_;
    std::shared_ptr<FileLock> lock_;
    std::vector<HeldCopy> restored_;  // the copies put back, kept until this one is written
    Content noticed_;                 // what Notice saw last
    Content written_;                 // what the copy on disk holds
    std::string writtenPuzzleFile_;
    std::string writtenListFile_;
    bool copyWritten_ = false;  // the copy on disk is whole and holds written_
    bool folderMayExist_ = false;
    bool due_ = false;       // a write is scheduled
    bool writing_ = false;   // a write is under way in the background
    bool again_ = false;     // a write fell due while one was under way
    bool reported_ = false;  // a failure has been shown in this run
    bool quiet_ = false;
    std::uint64_t epoch_ = 0;  // goes up as a copy is removed: writes from before it count not
    std::uint64_t number_ = 0;
    std::int64_t firstChange_ = 0;
    std::int64_t lastChange_ = 0;
    std::int64_t lastChangeWall_ = 0;
};

}  // namespace tg
