/*
 * Checks the byte-level puzzle format: DecodeRecord and EncodeRecord on single 84-byte records,
 * EncodePuzzle with MakeTrailer on whole files, and the status ParsePuzzle gives for short,
 * unmarked, oversized or ill-fitting input. Expected bytes are built field by field by local
 * helpers. ParsePuzzle's second argument turns off only the trailer marker check; whole-record
 * size, the record count and whether each word fits the grid are checked either way.
 */
#include "files/puzzle_file.h"

#include <gtest/gtest.h>

#include <string>

namespace tg {
namespace {

using namespace std::string_literals;
using Status = ParsedPuzzle::Status;

std::string Blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

std::string Padded(std::string_view text, int width) {
    return std::string(text) + Blanks(width - static_cast<int>(text.size()));
}

// Two bytes, low byte first, of a 16-bit value; written out here so that the fixtures do not
// depend on the encoder.
std::string Le(int value) {
    // Masking to 16 bits gives two's complement for negatives: -1944 is 0xF868, written 68 F8.
    const auto u = static_cast<unsigned>(value) & 0xFFFFu;
    return {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}

// A record laid out field by field: Number, Across, Reserved (zeros), Word, Clue, StartCell.
std::string RecordBytes(int number, int across, std::string_view word, int startCell,
                        std::string_view clue = "") {
    // Field offsets are Number 0, Across 2, Reserved 4, Word 12, Clue 32 and StartCell 82.
    return Le(number) + Le(across) + std::string(8, '\0') + Padded(word, 20) + Padded(clue, 50) +
           Le(startCell);
}

std::string TrailerBytes(std::string_view name = "P") {
    // Carries both markers, 1944 in Number and -1944 in StartCell, with the name in Word and "D"
    // in Clue.
    return RecordBytes(1944, 0, name, -1944, "D");
}

// Copies a fixed-width field whole, padding included, so a test sees every blank the decoder
// keeps.
std::string FieldText(const auto& field) {
    return std::string(field.begin(), field.end());
}

TEST(PuzzleRecord, DecodesHandBuiltRecord) {
    const std::string record =
        "\x0C\x00"s                          // Number 12
        "\xFF\xFF"s                          // Across -1
        "\x01\x02\x03\x04\x05\x06\x07\x80"s  // Reserved
        "CAT                 "s              // Word, 20 bytes
        "Feline pet" +
        Blanks(40) +  // Clue, 50 bytes
        "\x2A\x01"s;  // StartCell 298
    ASSERT_EQ(record.size(), 84u);

    const PuzzleWord w = DecodeRecord(record);
    EXPECT_EQ(w.Number, 12);
    EXPECT_EQ(w.Across, -1);
    EXPECT_TRUE(w.IsAcross());
    // Reserved passes through byte for byte, 0x80 included.
    EXPECT_EQ(w.Reserved, (std::array<std::uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 0x80}));
    EXPECT_EQ(FieldText(w.Word), "CAT" + Blanks(17));
    EXPECT_EQ(FieldText(w.Clue), "Feline pet" + Blanks(40));
    // The bytes 2A 01, low byte first, are 0x012A = 298.
    EXPECT_EQ(w.StartCell, 298);

    // Re-encoding the decoded word gives back the same 84 bytes.
    EXPECT_EQ(EncodeRecord(w), record);
}

TEST(PuzzleRecord, DecodesNegativeAndHighByteValues) {
    // Number 0x1234, Down, StartCell -1944 (68 F8); text fields with Latin-1 bytes and
    // blanks inside are kept as they are.
    const std::string record =
        "\x34\x12"s
        "\x00\x00"s +
        std::string(8, '\0') + "\xC9T\xC9  A" + Blanks(14) + " lead" + Blanks(45) + "\x68\xF8"s;
    ASSERT_EQ(record.size(), 84u);

    const PuzzleWord w = DecodeRecord(record);
    EXPECT_EQ(w.Number, 0x1234);
    EXPECT_EQ(w.Across, 0);
    EXPECT_FALSE(w.IsAcross());
    EXPECT_EQ(FieldText(w.Word), "\xC9T\xC9  A" + Blanks(14));
    EXPECT_EQ(FieldText(w.Clue), " lead" + Blanks(45));
    EXPECT_EQ(w.StartCell, -1944);
    EXPECT_EQ(EncodeRecord(w), record);
}

TEST(PuzzleRecord, AnyNonZeroAcrossReadsAsAcross) {
    const PuzzleWord w = DecodeRecord(RecordBytes(1, 5, "ABC", 1));
    // Across is kept as its raw value; IsAcross only tests for nonzero.
    EXPECT_EQ(w.Across, 5);
    EXPECT_TRUE(w.IsAcross());
}

TEST(PuzzleEncode, SmallPuzzleMatchesLayout) {
    PuzzleWord words[2];
    words[0].Number = 1;
    // In the expected bytes, kTrue is written as FF FF and kFalse as 00 00.
    words[0].Across = kTrue;
    StoreFixed(words[0].Word, "CAT");
    StoreFixed(words[0].Clue, "Feline");
    words[0].StartCell = 1;
    words[1].Number = 1;
    words[1].Across = kFalse;
    words[1].Reserved = {0xDE, 0xAD, 0, 0, 0, 0, 0xBE, 0xEF};
    StoreFixed(words[1].Word, "COW");
    StoreFixed(words[1].Clue, "Bovine");
    words[1].StartCell = 1;

    PuzzleWord base;
    base.Across = kTrue;
    base.Reserved = {1, 2, 3, 4, 5, 6, 7, 8};
    // The designer text is 9 + 45 + 4 = 58 bytes. Cut to 50, it keeps 41 x's and loses TAIL.
    const PuzzleWord trailer = MakeTrailer(base, "An unusually long puzzle name",
                                           "Designer " + std::string(45, 'x') + "TAIL");

    const std::string expected =
        // CAT, 1 Across at square 1
        "\x01\x00\xFF\xFF"s + std::string(8, '\0') + "CAT" + Blanks(17) + "Feline" + Blanks(44) +
        "\x01\x00"s +
        // COW, 1 Down at square 1, Reserved carried
        "\x01\x00\x00\x00"s + "\xDE\xAD\x00\x00\x00\x00\xBE\xEF"s + "COW" + Blanks(17) + "Bovine" +
        Blanks(44) + "\x01\x00"s +
        // trailer: name cut to 20, designer cut to 50, Across and Reserved from base
        "\x98\x07\xFF\xFF"s + "\x01\x02\x03\x04\x05\x06\x07\x08"s + "An unusually long pu" +
        "Designer " + std::string(41, 'x') + "\x68\xF8"s;

    ASSERT_EQ(expected.size(), 3u * 84u);
    // Words are written in array order, then the trailer.
    EXPECT_EQ(EncodePuzzle(words, 2, trailer), expected);
}

TEST(PuzzleEncode, EmptyPuzzleIsTheTrailerAlone) {
    const PuzzleWord trailer = MakeTrailer(PuzzleWord{}, "Empty", "");
    const std::string expected = "\x98\x07\x00\x00"s + std::string(8, '\0') + "Empty" + Blanks(15) +
                                 Blanks(50) + "\x68\xF8"s;
    // With zero words, the null pointer is never read and only the trailer is written.
    // PuzzleWord{} leaves Across and Reserved zero.
    EXPECT_EQ(EncodePuzzle(nullptr, 0, trailer), expected);
}

TEST(PuzzleParse, ReadsWordsAndTrailer) {
    const std::string bytes = RecordBytes(1, -1, "CAT", 1, "Feline") +
                              RecordBytes(2, 0, "DOG", 3, "Canine") + TrailerBytes("Pets");
    const ParsedPuzzle p = ParsePuzzle(bytes, false);
    ASSERT_EQ(p.status, Status::kOk);
    ASSERT_EQ(p.words.size(), 2u);
    EXPECT_EQ(p.words[0].WordText(), "CAT");
    // WordText comes back trimmed, but ClueField is the raw padded field, so it needs TrimRight.
    EXPECT_EQ(TrimRight(p.words[0].ClueField()), "Feline");
    EXPECT_TRUE(p.words[0].IsAcross());
    EXPECT_EQ(p.words[1].Number, 2);
    EXPECT_EQ(p.words[1].WordText(), "DOG");
    EXPECT_FALSE(p.words[1].IsAcross());
    EXPECT_EQ(p.words[1].StartCell, 3);
    EXPECT_EQ(p.trailer.Number, 1944);
    EXPECT_EQ(p.trailer.WordText(), "Pets");
    EXPECT_EQ(TrimRight(p.trailer.ClueField()), "D");
}

TEST(PuzzleParse, IgnoresIncompleteLastRecord) {
    // The 10 bytes after the trailer are less than a record and are dropped, so the trailer is the
    // last whole record.
    const std::string bytes = RecordBytes(1, -1, "CAT", 1) + TrailerBytes() + "0123456789";
    ASSERT_EQ(bytes.size(), 2u * 84u + 10u);
    const ParsedPuzzle p = ParsePuzzle(bytes, false);
    ASSERT_EQ(p.status, Status::kOk);
    ASSERT_EQ(p.words.size(), 1u);
    EXPECT_EQ(p.words[0].WordText(), "CAT");
    EXPECT_EQ(p.trailer.StartCell, -1944);
}

TEST(PuzzleParse, EmptyWithoutOneWholeRecord) {
    for (const bool skip : {false, true}) {
        EXPECT_EQ(ParsePuzzle("", skip).status, Status::kEmpty);
        // 83 bytes is one short of a record, which gives kEmpty whether or not the check is
        // skipped.
        EXPECT_EQ(ParsePuzzle(std::string(83, 'x'), skip).status, Status::kEmpty);
    }
}

TEST(PuzzleParse, TrailerMarkers) {
    struct Case {
        int number;
        int startCell;
        Status withCheck;
    };
    // The check refuses only a last record with neither marker; 1944 in Number or -1944 in
    // StartCell alone is enough.
    const Case cases[] = {
        {1944, -1944, Status::kOk}, {1944, 7, Status::kOk},          {3, -1944, Status::kOk},
        {3, 7, Status::kRefused},   {-1944, 1944, Status::kRefused},  // the markers swapped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.number << " / " << c.startCell);
        const std::string bytes =
            RecordBytes(1, -1, "CAT", 1) + RecordBytes(c.number, 0, "NAME", c.startCell);
        EXPECT_EQ(ParsePuzzle(bytes, false).status, c.withCheck);

        // Without the check the last record is the trailer whatever it holds.
        const ParsedPuzzle p = ParsePuzzle(bytes, true);
        ASSERT_EQ(p.status, Status::kOk);
        ASSERT_EQ(p.words.size(), 1u);
        EXPECT_EQ(p.trailer.Number, c.number);
        EXPECT_EQ(p.trailer.StartCell, c.startCell);
        EXPECT_EQ(p.trailer.WordText(), "NAME");
    }
}

TEST(PuzzleParse, WordRecordsMustFitTheGrid) {
    struct Case {
        const char* what;
        int across;
        const char* word;
        int startCell;
        bool ok;
    };
    // The grid has 20 columns and 15 rows, squares 1 to 300 row by row. ABCD from 17 takes columns
    // 17 to 20, while from 18 it needs 21. AB Down from 261 (row 14) ends in row 15, while from
    // 281 (row 15) it needs row 16.
    const Case cases[] = {
        {"first square", -1, "CAT", 1, true},
        {"last square", 0, "A", 300, true},
        {"square 0", -1, "CAT", 0, false},
        {"square 301", -1, "A", 301, false},
        {"negative square", -1, "A", -5, false},
        {"empty word at a valid square", -1, "", 300, true},
        {"empty word at square 0", -1, "", 0, false},
        {"across ends in the last column", -1, "ABCD", 17, true},
        {"across runs past its row", -1, "ABCD", 18, false},
        {"full-width across", -1, "ABCDEFGHIJKLMNOPQRST", 1, true},
        {"full-width across one square in", -1, "ABCDEFGHIJKLMNOPQRST", 2, false},
        {"down ends in the last row", 0, "AB", 261, true},
        {"down runs past its column", 0, "AB", 281, false},
        {"down of 16 letters", 0, "ABCDEFGHIJKLMNOP", 1, false},
        {"across 5 is across: fits the row", 5, "ABC", 281, true},
        {"across 5 is across: runs past the row", 5, "ABC", 20, false},
        {"blanks inside count", -1, "A  B", 17, true},
        {"blanks inside count, too long", -1, "A   B", 17, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the middle record varies; OK at square 1 and a marked trailer keep the rest of the
        // file valid.
        const std::string bytes = RecordBytes(1, -1, "OK", 1) +
                                  RecordBytes(2, c.across, c.word, c.startCell) + TrailerBytes();
        for (const bool skip : {false, true}) {
            const ParsedPuzzle p = ParsePuzzle(bytes, skip);
            EXPECT_EQ(p.status, c.ok ? Status::kOk : Status::kRefused) << "skip " << skip;
            if (c.ok) {
                ASSERT_EQ(p.words.size(), 2u);
                // The Across value is kept raw, 5 included.
                EXPECT_EQ(p.words[1].Across, c.across);  // carried as read
            }
        }
    }
}

TEST(PuzzleParse, NulBytesInTheWordFieldCountAsLetters) {
    // "AB" then NULs up to the end of the field: 20 squares, which does not fit from column 2.
    std::string bytes = RecordBytes(1, -1, "AB", 2);
    // The Word field spans bytes 12 to 31. Unlike trailing blanks, the NULs at 14 to 31 count as
    // letters, so the word has 20 letters and runs from column 2 to column 21.
    for (int i = 12 + 2; i < 32; ++i) bytes[static_cast<std::size_t>(i)] = '\0';
    bytes += TrailerBytes();
    EXPECT_EQ(ParsePuzzle(bytes, true).status, Status::kRefused);
}

TEST(PuzzleParse, RecordCountLimit) {
    // file(n) gives n records, n-1 words plus the trailer. i%300+1 keeps each start inside squares
    // 1 to 300.
    auto file = [](int records) {
        std::string bytes;
        for (int i = 1; i < records; ++i) bytes += RecordBytes(i, -1, "A", i % 300 + 1);
        return bytes + TrailerBytes();
    };
    for (const bool skip : {false, true}) {
        const ParsedPuzzle full = ParsePuzzle(file(151), skip);
        ASSERT_EQ(full.status, Status::kOk);
        EXPECT_EQ(full.words.size(), 150u);
        // 152 records means 151 words, one past the 150 accepted just above.
        EXPECT_EQ(ParsePuzzle(file(152), skip).status, Status::kRefused);
    }
}

TEST(PuzzleParse, RefusedResultHoldsNoWords) {
    // The second word starts at square 0. That refuses the whole file, and the valid first word is
    // not returned either.
    const std::string bytes =
        RecordBytes(1, -1, "CAT", 1) + RecordBytes(2, -1, "CAT", 0) + TrailerBytes();
    const ParsedPuzzle p = ParsePuzzle(bytes, false);
    EXPECT_EQ(p.status, Status::kRefused);
    EXPECT_TRUE(p.words.empty());
}

}  // namespace
}  // namespace tg
