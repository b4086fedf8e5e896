/*
 * Checks how SystemPaper picks a paper from an environment, given as a lookup function, and from a
 * papersize file path, and what PaperNamed returns for names. Each case passes its own lookup
 * holding only the variables listed. The locale test builds its locales in a temporary folder and
 * sets LOCPATH for them, restoring it afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "platform/paper.h"
#include "temp_dir.h"

namespace tg::test {
namespace {

// An environment of these variables alone.
EnvironmentLookup Environment(std::map<std::string, std::string> variables) {
    // The map is copied into the closure, so the lookup outlives the caller's map; names that are
    // absent give nullopt.
    return [variables](const std::string& name) -> std::optional<std::string> {
        const auto found = variables.find(name);
        if (found == variables.end()) return std::nullopt;
        return found->second;
    };
}

TEST(SystemPaper, TheVariableThenTheNamedFileThenTheSystemFile) {
    TempDir dir;
    const std::string conf = dir.File("papersize.conf");
    // The PAPERCONF file holds a comment, a blank line and a name padded with blanks. The case
    // using it expects legal, so the first two lines are skipped and the blanks trimmed.
    WriteBytes(conf, "# the paper of this user\n\n  legal  \n");
    const std::string system = dir.File("papersize");
    WriteBytes(system, "letter\n");
    const std::string none = dir.File("missing");
    struct Case {
        const char* what;
        std::map<std::string, std::string> variables;
        std::string papersizeFile;
        std::string paper;
    };
    // The expected order is PAPERSIZE, then the PAPERCONF file, then the system file passed in,
    // then the locale. Names come back in lower case, A5 as a5. A name that is no paper, or a file
    // that is missing, falls through to the next source.
    const Case cases[] = {
        {"PAPERSIZE first", {{"PAPERSIZE", "A5"}, {"PAPERCONF", conf}}, system, "a5"},
        {"PAPERSIZE letter", {{"PAPERSIZE", "letter"}, {"LANG", "C"}}, none, "letter"},
        {"PAPERCONF's file past its comment", {{"PAPERCONF", conf}}, system, "legal"},
        {"the system file", {}, system, "letter"},
        {"an unknown name is passed over", {{"PAPERSIZE", "napkin"}}, system, "letter"},
        {"a missing PAPERCONF file", {{"PAPERCONF", none}}, system, "letter"},
        // The C locale's paper, with nothing configured.
        {"nothing", {}, none, "a4"},
        {"a locale that is not installed", {{"LC_PAPER", "xx_NOWHERE.UTF-8"}}, none, "a4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SystemPaper(Environment(c.variables), c.papersizeFile).name, c.paper);
    }
}

TEST(SystemPaper, PaperNamesAndSizes) {
    // Lookup ignores case; Letter is measured in inches and A4 in millimetres.
    const auto letter = PaperNamed("Letter");
    ASSERT_TRUE(letter);
    EXPECT_EQ(letter->width, 8.5);
    EXPECT_EQ(letter->height, 11);
    EXPECT_TRUE(letter->inches);
    const auto a4 = PaperNamed("a4");
    ASSERT_TRUE(a4);
    EXPECT_EQ(a4->width, 210);
    EXPECT_EQ(a4->height, 297);
    EXPECT_FALSE(a4->inches);
    // An empty name finds no paper.
    EXPECT_FALSE(PaperNamed(""));
}

// A United States locale prints on Letter and a German one on A4; LC_ALL outweighs LC_PAPER,
// and LC_PAPER LANG. The locales are made for the test in a folder of its own.
TEST(SystemPaper, TheLocalesPaper) {
    TempDir dir;
    const std::string command = "localedef -i en_US -f UTF-8 " + dir.File("en_US.UTF-8") +
                                " >/dev/null 2>&1 && localedef -i de_DE -f UTF-8 " +
                                dir.File("de_DE.UTF-8") + " >/dev/null 2>&1";
    // If localedef fails for either locale, the test is skipped before LOCPATH is touched.
    if (std::system(command.c_str()) != 0 || !std::filesystem::exists(dir.File("de_DE.UTF-8"))) {
        GTEST_SKIP() << "localedef cannot make the en_US and de_DE locales here";
    }
    const char* old = std::getenv("LOCPATH");
    const std::string oldPath = old ? old : "";
    // LOCPATH points the C library's locale loading at the folder holding the two locales just
    // built.
    setenv("LOCPATH", dir.path().c_str(), 1);
    const std::string none = dir.File("missing");
    struct Case {
        std::map<std::string, std::string> variables;
        std::string paper;
    };
    // Each case passes the missing file as papersize, so only the variables and the locale decide.
    const Case cases[] = {
        {{{"LANG", "en_US.UTF-8"}}, "letter"},
        {{{"LC_PAPER", "en_US.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "letter"},
        {{{"LC_ALL", "de_DE.UTF-8"}, {"LC_PAPER", "en_US.UTF-8"}}, "a4"},
        {{{"LANG", "de_DE.UTF-8"}}, "a4"},
        // A configured paper outweighs the locale.
        {{{"LANG", "en_US.UTF-8"}, {"PAPERSIZE", "a4"}}, "a4"},
    };
    for (const Case& c : cases) {
        // std::map orders the variables by name, so the trace shows the value of the first one by
        // name: LANG before LC_PAPER and PAPERSIZE, LC_ALL before LC_PAPER.
        SCOPED_TRACE(c.variables.begin()->second);
        EXPECT_EQ(SystemPaper(Environment(c.variables), none).name, c.paper);
    }
    // Puts LOCPATH back as it was, or removes it if it was unset, so later tests see the
    // environment unchanged.
    if (old) {
        setenv("LOCPATH", oldPath.c_str(), 1);
    } else {
        unsetenv("LOCPATH");
    }
}

}  // namespace
}  // namespace tg::test
