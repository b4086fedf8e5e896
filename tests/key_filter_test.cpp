#include <gtest/gtest.h>

#include "fakes.h"
#include "model/key_filter.h"
#include "model/main_form.h"
#include "model/word_list_editor.h"

namespace tg::test {
namespace {

TEST(FilterKey, KeepsRaisesOrRefusesEachCode) {
    struct Case {
        int code;
        int result;
    };
    const Case cases[] = {
        {8, 8},     // Backspace
        {32, 32},   // space
        {48, 0},    // the digit 0 is refused
        {49, 49},   // 1
        {53, 53},   // 5
        {57, 57},   // 9
        {58, 0},    // ":"
        {64, 0},    // "@"
        {65, 65},   // A
        {90, 90},   // Z
        {91, 0},    // "["
        {96, 0},    // "`"
        {97, 65},   // a becomes A
        {109, 77},  // m becomes M
        {122, 90},  // z becomes Z
        {123, 0},   // "{"
        {0, 0},     // no character
        {3, 0},     // copy
        {13, 0},    // Enter
        {22, 0},    // paste
        {24, 0},    // cut
        {27, 0},    // Escape
        {33, 0},    // "!"
        {45, 0},    // "-"
        {127, 0},   // Delete
        {128, 0},   // codes of 128 and above
        {0xC9, 0},  // E acute
        {0xE9, 0},  // e acute
        {255, 0},  {300, 0}, {-1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(FilterKey(c.code), c.result) << c.code;
}

// The word box refuses the space as well; the clue box takes it.
TEST(FilterKey, TheWordBoxRefusesTheSpace) {
    FakeDialogs dialogs;
    RecordingSurface surface;
    MainForm form(dialogs, surface);
    WordListEditor editor(form);
    EXPECT_EQ(editor.KeyPressAnswer(' '), 0);
    EXPECT_EQ(editor.KeyPressClue(' '), ' ');
    EXPECT_EQ(editor.KeyPressAnswer('q'), 'Q');
    EXPECT_EQ(editor.KeyPressClue('q'), 'Q');
    EXPECT_EQ(editor.KeyPressAnswer(8), 8);
    EXPECT_EQ(editor.KeyPressClue(22), 0);
    EXPECT_EQ(editor.KeyPressAnswer('0'), 0);
}

}  // namespace
}  // namespace tg::test
