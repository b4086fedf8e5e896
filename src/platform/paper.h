#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tg {

// A size of paper by its libpaper name, in its own unit: millimetres or inches.
struct Paper {
    const char* name;  // in small letters: "a4", "letter"
    double width;
    double height;
    bool inches;
};

// The paper of the name (letters in either case); nothing for a name of no known paper.
std::optional<Paper> PaperNamed(const std::string& name);

// The value of an environment variable; nothing when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const std::string& name)>;

// The process's own environment.
std::optional<std::string> ProcessEnvironment(const std::string& name);

// The system's paper as Debian's libpaper finds it: the paper that PAPERSIZE names, else the
// first word of the file that PAPERCONF names, else that of papersizeFile (comment lines begin
// with "#"); a source that names no known paper is passed over. Without any, the paper of the
// locale (LC_ALL, LC_PAPER, then LANG) as the C library describes it; A4 when the locale is
// not installed or its paper is none of the known ones.
Paper SystemPaper(const EnvironmentLookup& environment,
                  const std::string& papersizeFile = "/etc/papersize");

}  // namespace tg
