/*
 * Tests the settings line: seven comma-separated fields, grid size, grid colour, word list path,
 * its title, puzzle path, puzzle name and background style, ending in CRLF. FormatNumber writes
 * each number, FormatSettings builds the line from a Settings, and ParseSettings reads a line back
 * into an optional Settings that is empty when a field is missing or a number is refused. The
 * tables fix which number texts are accepted, how fractions round, and the ranges past which the
 * whole line is refused.
 */
#include "files/settings_file.h"

#include <gtest/gtest.h>

#include <string>

namespace tg {
namespace {

using namespace std::string_literals;

// A default Settings with only the four texts set formats to this line, so the defaults are size
// 350, colour 0, background 2.
const std::string kExampleLine =
    "350,0,\"/home/u/animals.tgl\",\"animals.tgl\",\"/home/u/p1.tgp\",\"p1\",2\r\n";

// A settings line with the given number fields and fixed texts.
std::string Line(std::string_view gridSize, std::string_view gridColor,
                 std::string_view background) {
    // The four texts are fixed so that only the three number fields vary between cases.
    return std::string(gridSize) + "," + std::string(gridColor) + ",\"w\",\"t\",\"p\",\"n\"," +
           std::string(background) + "\r\n";
}

TEST(SettingsNumber, Format) {
    struct Case {
        double value;
        const char* text;
    };
    // Whole values print in full, even 16777217, which a float cannot hold, while a float widened
    // to double prints in its short form: 0.1f gives "0.1", not the double's long expansion.
    // Negative zero prints as "0".
    const Case cases[] = {
        {350, "350"},
        {356.25, "356.25"},
        {0, "0"},
        {-0.0, "0"},
        {2, "2"},
        {-5, "-5"},
        {1600, "1600"},
        {0.5, "0.5"},
        {static_cast<double>(0.1f), "0.1"},
        {static_cast<double>(123.456f), "123.456"},
        {-12.75, "-12.75"},
        {2147483647, "2147483647"},
        {-2147483648.0, "-2147483648"},
        {16777217, "16777217"},  // whole, and no float holds it
        {16711680, "16711680"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value), c.text) << c.value;
}

TEST(SettingsFormat, ExactLine) {
    Settings s;
    s.WordListPath = "/home/u/animals.tgl";
    s.WordFileTitle = "animals.tgl";
    s.PuzzlePath = "/home/u/p1.tgp";
    s.PuzzleName = "p1";
    EXPECT_EQ(FormatSettings(s), kExampleLine);

    // An empty puzzle path is still written as an empty quoted field, and a negative colour prints
    // with its sign.
    s.GridSize = 356.25f;
    s.GridColor = -16777216;
    s.BackgroundStyle = 0;
    s.PuzzlePath.clear();
    EXPECT_EQ(FormatSettings(s),
              "356.25,-16777216,\"/home/u/animals.tgl\",\"animals.tgl\",\"\",\"p1\",0\r\n");
}

TEST(SettingsParse, ExampleLine) {
    const auto s = ParseSettings(kExampleLine);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GridSize, 350.0f);
    EXPECT_EQ(s->GridColor, 0);
    EXPECT_EQ(s->WordListPath, "/home/u/animals.tgl");
    EXPECT_EQ(s->WordFileTitle, "animals.tgl");
    EXPECT_EQ(s->PuzzlePath, "/home/u/p1.tgp");
    EXPECT_EQ(s->PuzzleName, "p1");
    EXPECT_EQ(s->BackgroundStyle, 2);
}

TEST(SettingsParse, RoundTrip) {
    Settings s;
    s.GridSize = 356.25f;
    s.GridColor = 255;
    // Commas inside quoted fields, backslashes, non-ASCII bytes and blanks around the name all
    // come back unchanged: parsing trims nothing.
    s.WordListPath = "C:\\words\\a list, with comma.tgl";
    s.WordFileTitle = "a list, with comma.tgl";
    s.PuzzlePath = "/p/\xE9t\xE9.tgp";
    s.PuzzleName = "  blanks around  ";
    s.BackgroundStyle = 1;
    const std::string line = FormatSettings(s);
    EXPECT_EQ(line.substr(0, 11), "356.25,255,");

    const auto back = ParseSettings(line);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GridSize, 356.25f);
    EXPECT_EQ(back->GridColor, 255);
    EXPECT_EQ(back->WordListPath, s.WordListPath);
    EXPECT_EQ(back->WordFileTitle, s.WordFileTitle);
    EXPECT_EQ(back->PuzzlePath, s.PuzzlePath);
    EXPECT_EQ(back->PuzzleName, s.PuzzleName);
    EXPECT_EQ(back->BackgroundStyle, 1);
}

TEST(SettingsParse, FractionalGridSizesReadBackExactly) {
    // The smallest float 1e-45f and the limit 1600 must both read back exactly, so formatting
    // keeps enough digits and never uses an exponent, which parsing refuses.
    for (const float size : {0.1f, 1.0f / 3.0f, 356.25f, 1599.9999f, 1e-45f, 1600.0f}) {
        Settings s;
        s.GridSize = size;
        const auto back = ParseSettings(FormatSettings(s));
        ASSERT_TRUE(back) << FormatSettings(s);
        EXPECT_EQ(back->GridSize, size) << FormatSettings(s);
    }
}

TEST(SettingsParse, EmptyPuzzlePath) {
    const auto s = ParseSettings("350,0,\"/w.tgl\",\"w.tgl\",\"\",\"\",2\r\n");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->WordListPath, "/w.tgl");
    EXPECT_EQ(s->PuzzlePath, "");
    EXPECT_EQ(s->PuzzleName, "");
}

TEST(SettingsParse, PathsEndAtTheFirstNul) {
    // The s suffix keeps the NULs inside the string; each path ends at its first NUL and the bytes
    // after it in that field are dropped.
    const std::string line =
        "350,0,\"/home/u/w.tgl\0\0\0\",\"w.tgl\0junk\",\"/p1.tgp\0\0\","s
        "\"p1\",2\r\n";
    const auto s = ParseSettings(line);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->WordListPath, "/home/u/w.tgl");
    EXPECT_EQ(s->WordFileTitle, "w.tgl");
    EXPECT_EQ(s->PuzzlePath, "/p1.tgp");
}

TEST(SettingsParse, PuzzleNameWithPeriodStaysWhole) {
    const auto s = ParseSettings("350,0,\"\",\"\",\"/p/my.puzzle.tgp\",\"my.puzzle\",2\r\n");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->PuzzleName, "my.puzzle");
}

TEST(SettingsParse, MissingFields) {
    EXPECT_FALSE(ParseSettings(""));
    EXPECT_FALSE(ParseSettings("\r\n"));
    // Six fields, or an empty seventh after the last comma, both refuse the line.
    EXPECT_FALSE(ParseSettings("350,0,\"/w.tgl\",\"w.tgl\",\"/p.tgp\",\"p\"\r\n"));
    EXPECT_FALSE(ParseSettings("350,0,\"/w.tgl\",\"w.tgl\",\"/p.tgp\",\"p\","));
}

TEST(SettingsParse, IgnoresWhatFollowsTheSeventhField) {
    const auto s = ParseSettings(kExampleLine + "999,junk,\"x\"\r\nmore");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->PuzzleName, "p1");
    EXPECT_EQ(s->BackgroundStyle, 2);
    // Nor does a missing line end matter.
    EXPECT_TRUE(ParseSettings(kExampleLine.substr(0, kExampleLine.size() - 2)));
}

TEST(SettingsParse, AcceptedNumbers) {
    struct Case {
        const char* gridSize;
        const char* gridColor;
        const char* background;
        float size;
        std::int32_t color;
        std::int16_t style;
    };
    // Grid size takes a plus sign, leading zeros and a dot at either end. Colour and background
    // round halves to even: 2.5 to 2, 3.5 to 4, -2.5 to -2, 1.5 to 2, -0.5 to 0; 2.5000001 is past
    // the half and goes to 3. -2147483648.5 rounds to the even -2147483648, still in range.
    const Case cases[] = {
        {"1600", "2147483647", "0", 1600, 2147483647, 0},
        {"0.5", "-2147483648", "1", 0.5f, -2147483647 - 1, 1},
        {"+350", "16711680", "2", 350, 16711680, 2},
        {"356.250", "2.5", "2.5", 356.25f, 2, 2},  // halves go to the even neighbour
        {"1.", "3.5", "1.5", 1, 4, 2},
        {".5", "-2.5", "-0.5", 0.5f, -2, 0},
        {"007", "2.5000001", "0.49", 7, 3, 0},
        {"350", "2147483646.5", "2.4", 350, 2147483646, 2},
        {"350", "-2147483648.5", "1", 350, -2147483647 - 1, 1},
        {"350", "0.4999999999999999999999", "0", 350, 0, 0},
        {"350", "000000000000000000000000000016711680", "00002", 350, 16711680, 2},
    };
    for (const Case& c : cases) {
        const std::string line = Line(c.gridSize, c.gridColor, c.background);
        SCOPED_TRACE(line);
        const auto s = ParseSettings(line);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->GridSize, c.size);
        EXPECT_EQ(s->GridColor, c.color);
        EXPECT_EQ(s->BackgroundStyle, c.style);
    }
}

TEST(SettingsParse, RefusedNumbers) {
    struct Case {
        const char* gridSize;
        const char* gridColor;
        const char* background;
    };
    // Grid size must be above 0 and at most 1600, compared before narrowing to float, so
    // 1600.00001 fails. Colour must fit a 32-bit int after rounding: 2147483647.5 rounds to the
    // even 2147483648. Background must round to 0, 1 or 2: 2.6 gives 3, and 65538 is refused
    // though it would be 2 if wrapped to 16 bits.
    const Case cases[] = {
        {"abc", "0", "2"},
        {"12x", "0", "2"},
        {"", "0", "2"},
        {".", "0", "2"},
        {"-", "0", "2"},
        {"0", "0", "2"},
        {"0.0", "0", "2"},
        {"-5", "0", "2"},
        {"1601", "0", "2"},
        {"1600.0001", "0", "2"},
        {"1600.00001", "0", "2"},  // reads as 1600 in single precision, but is above it
        {"1e3", "0", "2"},
        {"0x10", "0", "2"},
        {"1,5", "0", "2"},  // the comma ends the field: everything shifts
        {"350", "abc", "2"},
        {"350", "12x", "2"},
        {"350", "1e999", "2"},
        {"350", "2147483648", "2"},
        {"350", "-2147483649", "2"},
        {"350", "2147483647.5", "2"},  // rounds up out of range
        {"350", "99999999999999999999999999", "2"},
        {"350", "18446744073709551616", "2"},  // 2 to the 64th: 0 if it wrapped
        {"350", "1.2.3", "2"},
        {"350", "--1", "2"},
        {"350", "0", "3"},
        {"350", "0", "-1"},
        {"350", "0", "2.6"},
        {"350", "0", "abc"},
        {"350", "0", "65538"},
    };
    for (const Case& c : cases) {
        const std::string line = Line(c.gridSize, c.gridColor, c.background);
        EXPECT_FALSE(ParseSettings(line)) << line;
    }
}

}  // namespace
}  // namespace tg
