/*
 * Writes and reads the text header of a recovery copy: a fixed first line, then one "key: value"
 * line per field, each value escaped so it stays on its line. FormatRecoveryHeader always writes
 * the change count, and writes the puzzle or list fields only when that file name is set.
 * ParseRecoveryHeader splits the text at line ends, unescapes each value and checks numbers with
 * ParseWhole and file names with IsNumberedName. It needs the change count and at least one file
 * name.
 */
#include "files/recovery_header.h"

#include <charconv>
#include <limits>
#include <vector>

namespace tg {
namespace {

constexpr std::string_view kFirstLine = "Tessagram recovery copy";

// A field's value on one line: a backslash, the control characters and DEL are written as
// escapes, every other byte as it is.
std::string Escaped(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        // A backslash is doubled so that a literal backslash-n in the text reads back as those two
        // characters, not as a line break.
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (u < 0x20 || u == 0x7F) {
            out += "\\x";
            out += kHex[u >> 4];
            out += kHex[u & 15];
        } else {
            out += c;
        }
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<std::string> Unescaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // A backslash at the very end has nothing to escape and fails the whole value.
        if (++i >= text.size()) return std::nullopt;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 'x': {
                // Each digit is checked against the end before it is read, so a value ending in
                // "\x4" fails. "\x41" gives 4 * 16 + 1 = 65.
                const int high = i + 1 < text.size() ? HexDigit(text[i + 1]) : -1;
                const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
                if (high < 0 || low < 0) return std::nullopt;
                out += static_cast<char>(high * 16 + low);
                i += 2;
                break;
            }
            // Any other escape fails, so only what Escaped writes reads back.
            default:
                return std::nullopt;
        }
    }
    return out;
}

template <typename T>
bool ParseWhole(std::string_view text, T& value, T lowest, T highest) {
    // from_chars must consume every character, so "12 " or "+5" fail. The range check then rejects
    // "-5" when lowest is 0.
    if (text.empty()) return false;
    T parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    if (parsed < lowest || parsed > highest) return false;
    value = parsed;
    return true;
}

// "puzzle-7.tgp" for the prefix "puzzle-" and the extension ".tgp": a number without a sign
// or leading zeros between them.
bool IsNumberedName(std::string_view name, std::string_view prefix, std::string_view extension) {
    // Strictly longer, so at least one character lies between the prefix and the extension.
    if (name.size() <= prefix.size() + extension.size()) return false;
    if (name.substr(0, prefix.size()) != prefix) return false;
    if (name.substr(name.size() - extension.size()) != extension) return false;
    const std::string_view digits =
        name.substr(prefix.size(), name.size() - prefix.size() - extension.size());
    // "0" alone passes but "07" does not, so each number has one spelling.
    if (digits.size() > 1 && digits[0] == '0') return false;
    std::uint64_t number = 0;
    // The full uint64 range accepts digits only and fails a number too large for 64 bits.
    return ParseWhole(digits, number, std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max());
}

}  // namespace

std::string RecoveryPuzzleFileName(std::uint64_t number) {
    return "puzzle-" + std::to_string(number) + ".tgp";
}

std::string RecoveryListFileName(std::uint64_t number) {
    return "list-" + std::to_string(number) + ".tgl";
}

std::string FormatRecoveryHeader(const RecoveryHeader& h) {
    std::string text(kFirstLine);
    text += '\n';
    auto field = [&text](std::string_view key, std::string_view value) {
        text.append(key).append(": ").append(Escaped(value)).append("\n");
    };
    field("changed", std::to_string(h.changed));
    // Puzzle fields go out only with a puzzle file name, and list fields only with a list file
    // name. The parser needs at least one of the two.
    if (!h.puzzleFile.empty()) {
        field("puzzle file", h.puzzleFile);
        field("puzzle path", h.puzzlePath);
        field("puzzle name", h.puzzleName);
        field("puzzle name unicode", h.puzzleNameUnicode);
        field("designer", h.designerName);
        field("puzzle words", std::to_string(h.puzzleWords));
        field("puzzle changed", h.puzzleChanged ? "yes" : "no");
    }
    if (!h.listFile.empty()) {
        field("list file", h.listFile);
        field("list path", h.listPath);
        field("list title", h.listTitle);
        field("list words", std::to_string(h.listWords));
    }
    return text;
}

std::optional<RecoveryHeader> ParseRecoveryHeader(std::string_view bytes) {
    // The size is checked before splitting, so an oversized header is refused unread.
    if (bytes.size() > kMaxRecoveryHeaderBytes) return std::nullopt;
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) return std::nullopt;  // every line ends
        lines.push_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    // Empty bytes give no lines and are refused along with a wrong first line.
    if (lines.empty() || lines.front() != kFirstLine) return std::nullopt;
    RecoveryHeader h;
    bool changedSeen = false;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // The key ends at the first ": ", and the value may hold further ones. A line without ":
        // ", an empty line included, fails the whole header.
        const std::size_t colon = lines[i].find(": ");
        if (colon == std::string_view::npos) return std::nullopt;
        const std::string_view key = lines[i].substr(0, colon);
        const auto value = Unescaped(lines[i].substr(colon + 2));
        if (!value) return std::nullopt;
        const std::string_view v = *value;
        bool good = true;
        // A key seen twice keeps its later value. A bad value on any line refuses the header, even
        // after the field was stored.
        if (key == "changed") {
            good =
                ParseWhole(v, h.changed, std::int64_t{0}, std::numeric_limits<std::int64_t>::max());
            changedSeen = good;
        } else if (key == "puzzle file") {
            good = IsNumberedName(v, "puzzle-", ".tgp");
            h.puzzleFile = v;
        } else if (key == "puzzle path") {
            h.puzzlePath = v;
        } else if (key == "puzzle name") {
            h.puzzleName = v;
        } else if (key == "puzzle name unicode") {
            h.puzzleNameUnicode = v;
        } else if (key == "designer") {
            h.designerName = v;
        } else if (key == "puzzle words") {
            good = ParseWhole(v, h.puzzleWords, 0, std::numeric_limits<int>::max());
        } else if (key == "puzzle changed") {
            good = v == "yes" || v == "no";
            // Only the exact words yes and no pass; "Yes" fails.
            h.puzzleChanged = v == "yes";
        } else if (key == "list file") {
            good = IsNumberedName(v, "list-", ".tgl");
            h.listFile = v;
        } else if (key == "list path") {
            h.listPath = v;
        } else if (key == "list title") {
            h.listTitle = v;
        } else if (key == "list words") {
            good = ParseWhole(v, h.listWords, std::int64_t{0},
                              std::numeric_limits<std::int64_t>::max());
        }
        // Fields of a later version are passed over.
        if (!good) return std::nullopt;
    }
    // A file name without its path, name or word count still passes; those fields stay as
    // RecoveryHeader starts them.
    if (!changedSeen || (h.puzzleFile.empty() && h.listFile.empty())) return std::nullopt;
    return h;
}

}  // namespace tg
