#include "export/web_page.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <algorithm>
#include <cstdint>
#include <map>
#include <stdexcept>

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

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// UTF-8 text for the page's markup: the markup characters as references, and the control
// characters, which HTML does not allow, and broken sequences as the replacement character.
std::string HtmlText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Char u = NextUtf8Char(text, i);
        switch (u.c) {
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
                if (!u.valid || IsControl(u.c)) {
                    AppendUtf8(out, 0xFFFD);
                } else {
                    out.append(text, i, u.length);
                }
        }
        i += u.length;
    }
    return out;
}

void AppendEscape(std::string& out, char32_t c) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\u";
    for (int shift = 12; shift >= 0; shift -= 4) out += kHex[(c >> shift) & 0xF];
}

// A JSON string that may stand inside a script element: the markup characters, the control
// characters and the two line separators that old scripts choke on are escaped.
std::string JsonString(std::string_view windows1252) {
    const std::string text = Windows1252ToUtf8(windows1252);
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

// The words of one direction as [number, first square, length, clue], the squares counted row
// by row in the exported rectangle.
std::string Words(const ExportGrid& grid, const std::vector<ExportClue>& clues, bool across) {
    const int step = across ? 1 : grid.width;
    std::string out = "[";
    for (const ExportClue& clue : clues) {
        const auto start =
            static_cast<int>(std::find(grid.numbers.begin(), grid.numbers.end(), clue.number) -
                             grid.numbers.begin());
        int length = 0;
        for (int i = start; i < grid.width * grid.height && !grid.IsBlock(i) &&
                            (!across || i / grid.width == start / grid.width);
             i += step)
            ++length;
        if (out.size() > 1) out += ',';
        out += "[" + std::to_string(clue.number) + "," + std::to_string(start) + "," +
               std::to_string(length) + "," + JsonString(clue.text) + "]";
    }
    return out + "]";
}

// The puzzle as the page's script reads it: the rectangle's size, its squares ("#" a block,
// "." a square to fill) and the words with their clues.
std::string PuzzleData(const ExportGrid& grid) {
    std::string squares;
    for (int i = 0; i < grid.width * grid.height; ++i) squares += grid.IsBlock(i) ? '#' : '.';
    return "{\"w\":" + std::to_string(grid.width) + ",\"h\":" + std::to_string(grid.height) +
           ",\"squares\":\"" + squares + "\",\"across\":" + Words(grid, grid.across, true) +
           ",\"down\":" + Words(grid, grid.down, false) + "}";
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

// The content security policy's source for an inline element: the hash of its text.
std::string HashSource(const std::string& text) {
    return "'sha256-" +
           QCryptographicHash::hash(QByteArray::fromStdString(text), QCryptographicHash::Sha256)
               .toBase64()
               .toStdString() +
           "'";
}

// The template with each {{NAME}} replaced by its value, in one pass.
std::string Fill(const std::string& page, const std::map<std::string, std::string>& values) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = page.find("{{", from)) != std::string::npos;) {
        const std::size_t end = page.find("}}", at);
        out.append(page, from, at - from);
        out += values.at(page.substr(at + 2, end - at - 2));
        from = end + 2;
    }
    return out.append(page, from);
}

// The hash that the page's script computes over its puzzle data (FNV-1a, 32 bits, over the
// UTF-8 bytes): the key of the answers' scramble and of what the browser keeps for the page.
std::uint32_t DataHash(std::string_view data) {
    std::uint32_t hash = 0x811C9DC5u;
    for (const char c : data) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x01000193u;
    }
    return hash;
}

}  // namespace

std::string EncodeWebPage(const ExportGrid& grid) {
    const std::string style = Resource("solver.css");
    const std::string script = Resource("solver.js");
    const std::string data = PuzzleData(grid);
    std::string title =
        HtmlText(grid.unicodeTitle.empty() ? Windows1252ToUtf8(grid.title) : grid.unicodeTitle);
    if (title.empty()) title = "Crossword";
    return Fill(
        Resource("page.html"),
        {{"POLICY", "default-src 'none'; style-src " + HashSource(style) + "; script-src " +
                        HashSource(script)},
         {"TITLE", title},
         {"BYLINE", grid.author.empty() ? ""
                                        : "<p class=\"byline\">by " +
                                              HtmlText(Windows1252ToUtf8(grid.author)) + "</p>"},
         {"STYLE", style},
         {"SCRIPT", script},
         {"PUZZLE", data},
         {"ANSWERS", ScrambledAnswers(grid, DataHash(data))}});
}

}  // namespace tg
