/*
 * Checks how disk error numbers become message boxes and actions, and how reader errors become
 * text. DiskErrorPrompt shows at most one box per call, with a text and style chosen by the error
 * number under the title "Disk Error", and turns the queued answer of FakeDialogs into an action.
 * ReaderMessage builds the text, and ShowReaderMessage shows it in an OK-only box.
 */
#include <gtest/gtest.h>

#include "fakes.h"
#include "files/file_errors.h"

namespace tg::test {
namespace {

TEST(DiskErrorPrompt, TextsAndButtons) {
    struct Case {
        int number;
        std::string text;
        int style;
    };
    const Case cases[] = {
        {68, "That device apears unavaible.", 52},
        {71, "Insert a disk in the drive", 49},
        {57, "Internal disk error.", 52},
        {61, "Disk is full, Continue?", 51},
        {64, "That file name is illegal.", 49},
        {52, "That file name is illegal.", 49},
        {76, "That path doesn't exist.", 49},
        {54, "Can't open your file for that type of access.", 49},
        {55, "This file is already open.", 49},
        {62,
         "This file has a nonstandard end-of-file marker,or an attempt was made to read beyondThe "
         "end-of-file marker.",
         49},
    };
    // A fresh FakeDialogs for each case means the box count proves exactly one box per error
    // number.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        FakeDialogs dialogs;
        DiskErrorPrompt(dialogs, c.number);
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].text, c.text);
        EXPECT_EQ(dialogs.boxes[0].style, c.style);
        EXPECT_EQ(dialogs.boxes[0].title, "Disk Error");
    }
}

TEST(DiskErrorPrompt, AnswersBecomeActions) {
    // The box of error 61 stands for all of them here. OK and Retry both retry, Cancel and Abort
    // both give up, and Yes and No fall through to kOther.
    const std::pair<int, int> cases[] = {{kAnswerOk, kRetry},      {kAnswerRetry, kRetry},
                                         {kAnswerIgnore, kIgnore}, {kAnswerCancel, kGiveUp},
                                         {kAnswerAbort, kGiveUp},  {kAnswerYes, kOther},
                                         {kAnswerNo, kOther}};
    for (const auto& [answer, action] : cases) {
        FakeDialogs dialogs;
        dialogs.answers.push_back(answer);
        EXPECT_EQ(DiskErrorPrompt(dialogs, 61), action) << answer;
    }
}

// Numbers with no entry of their own show no box at all and still return kOther.
TEST(DiskErrorPrompt, UnknownErrorsAreSilent) {
    FakeDialogs dialogs;
    EXPECT_EQ(DiskErrorPrompt(dialogs, 9), kOther);
    EXPECT_EQ(DiskErrorPrompt(dialogs, 75), kOther);
    EXPECT_TRUE(dialogs.boxes.empty());
}

TEST(DiskErrorPrompt, FileAlreadyOpenClosesFilesBeforeTheBox) {
    FakeDialogs dialogs;
    // 99 stays only if the callback never runs. Seeing zero boxes inside it proves the files are
    // closed before the box appears.
    std::size_t boxesWhenClosed = 99;
    DiskErrorPrompt(dialogs, 55, [&] { boxesWhenClosed = dialogs.boxes.size(); });
    EXPECT_EQ(boxesWhenClosed, 0u);
    EXPECT_EQ(dialogs.boxes.size(), 1u);
}

// The path comes first and the lines are joined by carriage returns.
TEST(ReaderMessages, NameTheFile) {
    EXPECT_EQ(ReaderMessage(76, "/x/a.tgl"), "/x/a.tgl\rPath not found.");
    EXPECT_EQ(ReaderMessage(53, "/x/a.tgl"), "/x/a.tgl\rFile not found.");
    EXPECT_EQ(ReaderMessage(62, "/x/a.tgl"),
              "/x/a.tgl\rAn error occured while reading from this file.\rThe file may have been "
              "corrupted at some time.");
    // Error 70 has no text of its own, so the general message leaves the path out.
    EXPECT_EQ(ReaderMessage(70, "/x/a.tgl"), "An unexpected error occured with this file.");
    FakeDialogs dialogs;
    ShowReaderMessage(dialogs, 53, "/p");
    EXPECT_EQ(dialogs.boxes[0].style, kOkOnly);
    EXPECT_EQ(dialogs.boxes[0].title, "TESSAGRAM");
}

}  // namespace
}  // namespace tg::test
