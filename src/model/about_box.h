#pragma once

#include <string>

namespace tg {

// The program's version: major, minor and revision numbers.
struct AppVersion {
    int major = 0;
    int minor = 0;
    int revision = 0;
    bool operator==(const AppVersion&) const = default;
};

// The version of this build, as the build system sets it.
AppVersion ProgramVersion();

// The three numbers in plain decimal, joined by points: "2.3.0".
std::string VersionNumber(const AppVersion& version);
// "Version " and the version number.
std::string VersionText(const AppVersion& version);

// Four lines joined by line feeds.
inline constexpr const char* kAboutDescription =
    "Tessagram ,  the crossword puzzle  program that \n"
    "makes the job of puzzle designing FUN and easy.\n"
    "Kids and adults alike will have fun designing their\n"
    "own puzzles with this simple to use program.";

inline constexpr const char* kAboutNotice =
    "Tessagram comes with no warranty. The puzzles and word lists you make are yours to "
    "print and share.";

// What the About box shows once loaded.
struct AboutTexts {
    std::string caption;
    std::string version;
    std::string title;
    std::string description;
};

AboutTexts LoadAbout(const AppVersion& version);

}  // namespace tg
