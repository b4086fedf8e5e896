/*
 * Checks the About box texts: the program's version, how VersionText formats any three numbers,
 * and the fields LoadAbout fills.
 */
#include <gtest/gtest.h>

#include "model/about_box.h"

namespace tg {
namespace {

TEST(AboutBox, ThisReleaseIsVersion230) {
    // Pins the release number, so each new release must update this test.
    EXPECT_EQ(ProgramVersion(), (AppVersion{2, 3, 0}));
    EXPECT_EQ(VersionNumber(ProgramVersion()), "2.3.0");
}

TEST(AboutBox, VersionNumbersArePlainDecimals) {
    EXPECT_EQ(VersionText({2, 3, 0}), "Version 2.3.0");
    // Multi-digit parts print in full with no padding: 10, 0, 17 gives 10.0.17.
    EXPECT_EQ(VersionText({10, 0, 17}), "Version 10.0.17");
    EXPECT_EQ(VersionText({0, 0, 0}), "Version 0.0.0");
}

TEST(AboutBox, LoadFillsCaptionTitleVersionAndDescription) {
    const AboutTexts texts = LoadAbout({2, 3, 0});
    EXPECT_EQ(texts.caption, "About TESSAGRAM");
    EXPECT_EQ(texts.title, "TESSAGRAM");
    EXPECT_EQ(texts.version, "Version 2.3.0");
    // The description is compared byte for byte, its spacing and line breaks included.
    EXPECT_EQ(texts.description,
              "Tessagram ,  the crossword puzzle  program that \n"
              "makes the job of puzzle designing FUN and easy.\n"
              "Kids and adults alike will have fun designing their\n"
              "own puzzles with this simple to use program.");
}

}  // namespace
}  // namespace tg
