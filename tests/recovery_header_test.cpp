/*
 * Checks the text form of a recovery header. FormatRecoveryHeader writes a fixed first line and
 * then one "key: value" line per field, and ParseRecoveryHeader turns any formatted header back
 * into an equal one. The parser refuses text the formatter could not have produced, yet passes
 * over keys it does not know. Full() gives the baseline with both the puzzle part and the list
 * part filled, and the other tests vary or damage it.
 */
#include <gtest/gtest.h>

#include "files/recovery_header.h"

namespace tg::test {
namespace {

// Every field is set, so the formatted text holds all seven puzzle lines and all four list lines;
// the other tests start from it and change single fields.
RecoveryHeader Full() {
    RecoveryHeader h;
    h.changed = 1797158520;
    h.puzzleFile = "puzzle-12.tgp";
    h.puzzlePath = "/home/ann/Puzzles/Sunday.tgp";
    h.puzzleName = "Sunday";
    h.puzzleNameUnicode = "Sunday";
    h.designerName = "Ann Lee";
    h.puzzleWords = 12;
    h.puzzleChanged = true;
    h.listFile = "list-3.tgl";
    h.listPath = "/home/ann/animals.tgl";
    h.listTitle = "animals.tgl";
    h.listWords = 500001;
    return h;
}

// The exact text pins the spelling and order of the keys, "yes" for a true puzzleChanged, and the
// newline after the last line.
TEST(RecoveryHeader, IsPlainTextALineToAField) {
    EXPECT_EQ(FormatRecoveryHeader(Full()),
              "Tessagram recovery copy\n"
              "changed: 1797158520\n"
              "puzzle file: puzzle-12.tgp\n"
              "puzzle path: /home/ann/Puzzles/Sunday.tgp\n"
              "puzzle name: Sunday\n"
              "puzzle name unicode: Sunday\n"
              "designer: Ann Lee\n"
              "puzzle words: 12\n"
              "puzzle changed: yes\n"
              "list file: list-3.tgl\n"
              "list path: /home/ann/animals.tgl\n"
              "list title: animals.tgl\n"
              "list words: 500001\n");
}

// Whatever a path or a name holds comes back: line breaks, backslashes, control characters,
// Latin-1 and UTF-8 bytes.
TEST(RecoveryHeader, ReadsBackWhatItWrites) {
    std::vector<RecoveryHeader> headers = {Full()};
    RecoveryHeader odd = Full();
    // The path mixes a line break, a backslash followed by n, a carriage return, control bytes and
    // non-ASCII bytes; if escaping let any raw newline through, the line count below would be off.
    odd.puzzlePath = "/tmp/a\nb\\n\r\x01\x7f/\xc3\xa9t\xe9.tgp";
    // Built with an explicit length of 3 so the NUL byte stays in the string; the appended
    // backslash-x text must come back as those literal characters, not as an escape.
    odd.puzzleName = std::string("x\0y", 3) + "\\x41";
    odd.puzzleNameUnicode = "";
    // Only the first colon and space after the key may end the key, so a value that itself starts
    // with one must survive.
    odd.designerName = ": colon: ";
    headers.push_back(odd);
    // A header with only a list file: no puzzle lines are written, and a zero time must still
    // round-trip.
    RecoveryHeader listOnly;
    listOnly.changed = 0;
    listOnly.listFile = "list-0.tgl";
    headers.push_back(listOnly);
    RecoveryHeader puzzleOnly = Full();
    puzzleOnly.listFile.clear();
    puzzleOnly.listPath.clear();
    puzzleOnly.listTitle.clear();
    puzzleOnly.listWords = 0;
    headers.push_back(puzzleOnly);
    for (const RecoveryHeader& h : headers) {
        // The count is the first line, the changed line, seven lines when a puzzle file is set and
        // four when a list file is set: 13 for Full, 6 for listOnly, 9 for puzzleOnly.
        const std::string text = FormatRecoveryHeader(h);
        SCOPED_TRACE(text);
        // One line a field, whatever the fields hold.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'),
                  1 + 1 + (h.puzzleFile.empty() ? 0 : 7) + (h.listFile.empty() ? 0 : 4));
        const auto back = ParseRecoveryHeader(text);
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, h);
    }
}

TEST(RecoveryHeader, RefusesWhatItCouldNotHaveWritten) {
    const std::string good = FormatRecoveryHeader(Full());
    auto replaced = [&good](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Each case is one edit to the good text. Together they require the exact first line, a final
    // newline, a numeric time, non-negative counts, and file names without folder parts, of the
    // form the formatter writes, with no leading zeros. They also require complete escapes, a
    // colon on every line, a puzzle or a list file, and a total size within
    // kMaxRecoveryHeaderBytes, even when the extra line carries a key the parser would otherwise
    // pass over.
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"empty", ""},
        {"another first line", replaced("Tessagram recovery copy", "Tessagram recovery")},
        {"the last line cut short", good.substr(0, good.size() - 1)},
        {"no time", replaced("changed: 1797158520\n", "")},
        {"a time that is no number", replaced("changed: 1797158520", "changed: soon")},
        {"a negative count", replaced("puzzle words: 12", "puzzle words: -1")},
        {"a file outside the copy's folder",
         replaced("puzzle file: puzzle-12.tgp", "puzzle file: ../puzzle-12.tgp")},
        {"a file of another name", replaced("list file: list-3.tgl", "list file: /etc/passwd")},
        {"a number with a leading zero", replaced("list-3.tgl", "list-03.tgl")},
        {"a broken escape", replaced("Ann Lee", "Ann\\q")},
        {"an escape cut short", replaced("Ann Lee", "Ann\\x4")},
        {"a line without a field", replaced("designer: Ann Lee\n", "designer\n")},
        {"neither a puzzle nor a list",
         "Tessagram recovery copy\nchanged: 5\npuzzle path: /tmp/x.tgp\n"},
        {"larger than a header",
         good + "note: " + std::string(kMaxRecoveryHeaderBytes, 'x') + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(ParseRecoveryHeader(c.text));
    }
    // A field of a later version is passed over.
    EXPECT_EQ(ParseRecoveryHeader(good + "colour: blue\n"), Full());
}

}  // namespace
}  // namespace tg::test
