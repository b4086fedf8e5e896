#include "export/web_page.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/windows1252.h"

namespace tg {
namespace {

// What a solver can type into a square; an answer's letter is stored as its place here.
constexpr std::string_view kAnswerAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// A scrambled letter is a character of the Braille block: no letter or digit of the page's
// text, whatever the scramble gives.
constexpr char32_t kScrambleBase = 0x2800;

std::string Resource(const char* name) {
    QFile file(QString(":/web/") + name);
    if (!file.open(QIODevice::ReadOnly)) throw std::logic_error(std::string("no resource ") + name);
    return file.readAll().toStdString();
}

// The script or the styles as the page holds them, smaller: each line without the blanks at
// its ends, and without the comments that stand on lines of their own (a "//" line of the
// script, a "/* */" block of the styles) and the empty lines. The sources keep no string over
// more than one line, so that no line of text is touched.
std::string Compact(std::string_view source) {
    std::string out;
    bool inComment = false;
    for (std::size_t from = 0; from < source.size();) {
        const std::size_t end = std::min(source.find('\n', from), source.size());
        std::string_view line = source.substr(from, end - from);
        from = end + 1;
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        if (!inComment && line.starts_with("/*")) inComment = true;
        if (inComment) {
            const std::size_t close = line.find("*/");
            if (close == std::string_view::npos) continue;
            inComment = false;
            line.remove_prefix(close + 2);
            line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        }
        line = line.substr(0, line.find_last_not_of(" \t\r") + 1);
        if (line.empty() || line.starts_with("//")) continue;
        out.append(line).push_back('\n');
    }
    return out;
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// UTF-8 text as a page shows it: the control characters (NUL among them, and the code page's
// undefined bytes, which stand for controls) and broken sequences as the replacement character.
std::string Shown(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Char u = NextUtf8Char(text, i);
        if (!u.valid || IsControl(u.c)) {
            AppendUtf8(out, 0xFFFD);
        } else {
            out.append(text, i, u.length);
        }
        i += u.length;
    }
    return out;
}

// Shown text for the page's markup, with the markup characters as references.
std::string HtmlText(std::string_view text) {
    std::string out;
    for (const char c : Shown(text)) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

void AppendEscape(std::string& out, char32_t c) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
}

// A JSON string of UTF-8 text that may stand inside a script element: the markup characters,
// the control characters and the two line separators that old scripts choke on are escaped.
std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Char u = NextUtf8Char(text, i);
        if (u.c == '"' || u.c == '\\') {
            out += '\\';
            out += static_cast<char>(u.c);
        } else if (u.c == '<' || u.c == '>' || u.c == '&' || u.c == 0x2028 || u.c == 0x2029 ||
                   IsControl(u.c)) {
            AppendEscape(out, u.c);
        } else {
            out.append(text, i, u.length);
        }
        i += u.length;
    }
    return out + "\"";
}

// The clues as the page shows them, or as earlier pages held them in their data (the text up
// to a NUL, control characters escaped), which made the key of what those pages kept.
enum class Clues { kShown, kEarlierPages };

// The square where the word of the clue starts, row by row in the exported rectangle.
int StartOf(const ExportGrid& grid, const ExportClue& clue) {
    return static_cast<int>(std::find(grid.numbers.begin(), grid.numbers.end(), clue.number) -
                            grid.numbers.begin());
}

// The squares of the word that starts at start.
std::vector<int> WordSquares(const ExportGrid& grid, int start, bool across) {
    const int step = across ? 1 : grid.width;
    std::vector<int> squares;
    for (int i = start; i < grid.width * grid.height && !grid.IsBlock(i) &&
                        (!across || i / grid.width == start / grid.width);
         i += step)
        squares.push_back(i);
    return squares;
}

// The words of one direction as [number, first square, length, clue].
std::string Words(const ExportGrid& grid, const std::vector<ExportClue>& clues, bool across,
                  Clues texts) {
    std::string out = "[";
    for (const ExportClue& clue : clues) {
        const int start = StartOf(grid, clue);
        const std::string text = texts == Clues::kShown ? Shown(Windows1252ToUtf8(clue.text))
                                                        : Windows1252ToUtf8(clue.BeforeNul());
        if (out.size() > 1) out += ',';
        out += "[" + std::to_string(clue.number) + "," + std::to_string(start) + "," +
               std::to_string(WordSquares(grid, start, across).size()) + "," + JsonString(text) +
               "]";
    }
    return out + "]";
}

// The rectangle's size, its squares ("#" a block, "." a square to fill) and the words with
// their clues, as JSON members.
std::string Shape(const ExportGrid& grid, Clues texts) {
    std::string squares;
    for (int i = 0; i < grid.width * grid.height; ++i) squares += grid.IsBlock(i) ? '#' : '.';
    return "\"w\":" + std::to_string(grid.width) + ",\"h\":" + std::to_string(grid.height) +
           ",\"squares\":\"" + squares + "\",\"across\":" + Words(grid, grid.across, true, texts) +
           ",\"down\":" + Words(grid, grid.down, false, texts);
}

// The hash that the page's script computes over its puzzle data (FNV-1a, 32 bits, over the
// UTF-8 bytes): the key of the answers' scramble.
std::uint32_t DataHash(std::string_view data) {
    std::uint32_t hash = 0x811C9DC5u;
    for (const char c : data) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x01000193u;
    }
    return hash;
}

// The key of what the browser keeps for the puzzle: a hash of its shape and its answers, so
// that edited clues keep the solver's letters and different answers never share them. It
// tells nothing of a single word.
std::string ProgressKey(const ExportGrid& grid) {
    std::string solution = std::to_string(grid.width) + "x" + std::to_string(grid.height) + ":";
    for (int i = 0; i < grid.width * grid.height; ++i)
        solution += grid.IsBlock(i) ? '#' : grid.answers[static_cast<std::size_t>(i)];
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(solution), QCryptographicHash::Sha256);
    return hash.left(8).toHex().toStdString();
}

// The key under which a page written before kept the solver's letters: a hash of its puzzle
// data as that page held it, and its number of squares.
std::string EarlierProgressKey(const ExportGrid& grid) {
    const std::string data = "{" + Shape(grid, Clues::kEarlierPages) + "}";
    return "tessagram-" +
           QByteArray::number(DataHash(data), 16).rightJustified(8, '0').toStdString() + "-" +
           std::to_string(grid.width * grid.height);
}

// The puzzle as the page's script reads it.
std::string PuzzleData(const ExportGrid& grid, const WebPageOptions& options) {
    return "{" + Shape(grid, Clues::kShown) + ",\"key\":\"" + ProgressKey(grid) +
           "\",\"earlier\":\"" + EarlierProgressKey(grid) +
           "\",\"lengths\":" + (options.lengths ? "true" : "false") + "}";
}

// The answers of the squares to fill, row by row, each moved along the alphabet by the next
// number of a generator seeded with the data's hash; the script moves them back.
std::string ScrambledAnswers(const ExportGrid& grid, std::uint32_t key) {
    std::uint32_t state = key == 0 ? 0x9E3779B9u : key;
    std::string out = "\"";
    for (int i = 0; i < grid.width * grid.height; ++i) {
        if (grid.IsBlock(i)) continue;
        // xorshift32: the script has the same three shifts.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const auto place = kAnswerAlphabet.find(grid.answers[static_cast<std::size_t>(i)]);
        const auto moved = (place + state % kAnswerAlphabet.size()) % kAnswerAlphabet.size();
        AppendUtf8(out, kScrambleBase + static_cast<char32_t>(moved));
    }
    return out + "\"";
}

// The answers in alphabetical order, as a list under the clues.
std::string WordBank(const ExportGrid& grid) {
    std::vector<std::string> words;
    for (const bool across : {true, false}) {
        for (const ExportClue& clue : across ? grid.across : grid.down) {
            std::string word;
            for (const int i : WordSquares(grid, StartOf(grid, clue), across))
                word += grid.answers[static_cast<std::size_t>(i)];
            words.push_back(word);
        }
    }
    std::sort(words.begin(), words.end());
    std::string out =
        "<section id=\"word-bank\" aria-labelledby=\"bank-heading\">\n"
        "<h2 id=\"bank-heading\">Word bank</h2>\n<ul id=\"bank\">";
    for (const std::string& word : words) out += "<li>" + HtmlText(word) + "</li>";
    return out + "</ul>\n</section>";
}

// The content security policy's source for an inline element: the hash of its text.
std::string HashSource(const std::string& text) {
    return "'sha256-" +
           QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256)
               .toBase64()
               .toStdString() +
           "'";
}

// The template with each part between {{#NAME}} and {{/NAME}} kept when NAME is on, each
// between {{^NAME}} and {{/NAME}} kept when it is off, and each {{NAME}} replaced by its value.
std::string Fill(const std::string& page, const std::map<std::string, bool>& sections,
                 const std::map<std::string, std::string>& values) {
    std::string out;
    std::vector<bool> kept;  // for each open section, whether its text is kept
    std::size_t from = 0;
    auto keeping = [&] { return std::find(kept.begin(), kept.end(), false) == kept.end(); };
    for (std::size_t at; (at = page.find("{{", from)) != std::string::npos;) {
        const std::size_t end = page.find("}}", at);
        if (keeping()) out.append(page, from, at - from);
        const std::string name = page.substr(at + 2, end - at - 2);
        if (name[0] == '#' || name[0] == '^') {
            kept.push_back(sections.at(name.substr(1)) == (name[0] == '#'));
        } else if (name[0] == '/') {
            kept.pop_back();
        } else if (keeping()) {
            out += values.at(name);
        }
        from = end + 2;
    }
    return out.append(page, from);
}

}  // namespace

std::string EncodeWebPage(const ExportGrid& grid, const WebPageOptions& options) {
    const std::string style = Compact(Resource("solver.css"));
    const std::string script = Compact(Resource("solver.js"));
    const std::string data = PuzzleData(grid, options);
    std::string title =
        HtmlText(grid.unicodeTitle.empty() ? Windows1252ToUtf8(grid.title) : grid.unicodeTitle);
    if (title.empty()) title = "Crossword";
    return Fill(
        Resource("page.html"), {{"REVEAL", !options.noReveal}},
        {{"POLICY", "default-src 'none'; style-src " + HashSource(style) + "; script-src " +
                        HashSource(script) + "; base-uri 'none'; form-action 'none'"},
         {"TITLE", title},
         {"BYLINE", grid.author.empty() ? ""
                                        : "<p class=\"byline\">by " +
                                              HtmlText(Windows1252ToUtf8(grid.author)) + "</p>"},
         {"STYLE", style},
         {"SCRIPT", script},
         {"PUZZLE", data},
         {"ANSWERS", options.noReveal ? "" : ScrambledAnswers(grid, DataHash(data))},
         {"WORD_BANK", options.wordBank ? WordBank(grid) : ""}});
}

}  // namespace tg
