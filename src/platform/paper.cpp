#include "platform/paper.h"

#include <langinfo.h>
#include <locale.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tg {
namespace {

constexpr Paper kPapers[] = {
    {"a3", 297, 420, false},  {"a4", 210, 297, false},         {"a5", 148, 210, false},
    {"b4", 250, 353, false},  {"b5", 176, 250, false},         {"letter", 8.5, 11, true},
    {"legal", 8.5, 14, true}, {"executive", 7.25, 10.5, true}, {"tabloid", 11, 17, true},
};
constexpr Paper kA4 = kPapers[1];
constexpr double kMillimetresPerInch = 25.4;

// The first word of a paper configuration file, past blank and comment lines.
std::optional<std::string> PaperWordOfFile(const std::string& path) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string word;
        if (words >> word && word[0] != '#') return word;
    }
    return std::nullopt;
}

// The locale that decides the paper, by the usual order of the variables.
std::string PaperLocaleName(const EnvironmentLookup& environment) {
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const auto value = environment(variable);
        if (value && !value->empty()) return *value;
    }
    return "C";
}

// The paper of the locale, from the C library's description of it in millimetres.
std::optional<Paper> LocalePaper(const std::string& localeName) {
    const locale_t locale = newlocale(LC_PAPER_MASK, localeName.c_str(), locale_t{});
    if (!locale) return std::nullopt;
    // The two items are numbers that the C library returns in place of a text.
    const auto millimetres = [locale](nl_item item) {
        return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(nl_langinfo_l(item, locale)));
    };
    const double width = millimetres(_NL_PAPER_WIDTH);
    const double height = millimetres(_NL_PAPER_HEIGHT);
    freelocale(locale);
    for (const Paper& paper : kPapers) {
        const double scale = paper.inches ? kMillimetresPerInch : 1;
        // The locale's sizes are whole millimetres.
        if (std::abs(paper.width * scale - width) < 1 &&
            std::abs(paper.height * scale - height) < 1)
            return paper;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Paper> PaperNamed(const std::string& name) {
    std::string lower = name;
    for (char& c : lower) c = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    for (const Paper& paper : kPapers) {
        if (lower == paper.name) return paper;
    }
    return std::nullopt;
}

std::optional<std::string> ProcessEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

Paper SystemPaper(const EnvironmentLookup& environment, const std::string& papersizeFile) {
    std::optional<std::string> names[3] = {environment("PAPERSIZE")};
    if (const auto conf = environment("PAPERCONF")) names[1] = PaperWordOfFile(*conf);
    names[2] = PaperWordOfFile(papersizeFile);
    for (const auto& name : names) {
        if (!name) continue;
        if (const auto paper = PaperNamed(*name)) return *paper;
    }
    return LocalePaper(PaperLocaleName(environment)).value_or(kA4);
}

}  // namespace tg
