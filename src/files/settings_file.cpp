#include "files/settings_file.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "files/word_list_file.h"

namespace tg {
namespace {

constexpr float kMaxGridSize = 1600;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number field split into its parts: [sign] digits [. digits], at least one digit in all.
struct DecimalText {
    bool negative = false;
    std::string_view whole;     // may be empty (".5")
    std::string_view fraction;  // may be empty ("5" or "5.")
};

std::optional<DecimalText> SplitDecimal(std::string_view text) {
    DecimalText d;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        d.negative = text[i] == '-';
        ++i;
    }
    const std::size_t wholeStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    d.whole = text.substr(wholeStart, i - wholeStart);
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionStart = ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        d.fraction = text.substr(fractionStart, i - fractionStart);
    }
    if (i != text.size() || (d.whole.empty() && d.fraction.empty())) return std::nullopt;
    return d;
}

// The value rounded to a whole number, half to even, done on the digits so that no binary
// conversion can move a value across a half. nullopt when it leaves the range of T.
template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    const auto d = SplitDecimal(text);
    if (!d) return std::nullopt;
    std::string_view whole = d->whole;
    while (!whole.empty() && whole.front() == '0') whole.remove_prefix(1);
    if (whole.size() > 18) return std::nullopt;  // far outside any 32-bit range
    std::int64_t value = 0;
    for (char c : whole) value = value * 10 + (c - '0');
    if (!d->fraction.empty()) {
        const char first = d->fraction.front();
        const bool restNonZero =
            d->fraction.substr(1).find_first_not_of('0') != std::string_view::npos;
        if (first > '5' || (first == '5' && (restNonZero || value % 2 != 0))) ++value;
    }
    if (d->negative) value = -value;
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
        return std::nullopt;
    return static_cast<T>(value);
}

// A positive grid size of at most kMaxGridSize. The limits are checked on the value in
// double precision, so that a text just above the limit is not let in by rounding to float.
std::optional<float> ParseGridSize(std::string_view text) {
    if (!SplitDecimal(text)) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);  // from_chars takes no plus sign
    double exact = 0;
    float value = 0;
    const char* end = text.data() + text.size();
    const auto exactResult = std::from_chars(text.data(), end, exact, std::chars_format::fixed);
    const auto valueResult = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (exactResult.ec != std::errc{} || exactResult.ptr != end) return std::nullopt;
    if (valueResult.ec != std::errc{} || valueResult.ptr != end) return std::nullopt;
    if (!(exact > 0) || exact > kMaxGridSize || !(value > 0)) return std::nullopt;
    return value;
}

std::string_view BeforeNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    out += text;
    out += '"';
}

}  // namespace

std::string FormatNumber(double value) {
    char buffer[64];
    // Whole values, as the integer fields always are, are written from their exact value.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9e18) {
        const auto whole = static_cast<std::int64_t>(value);
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, whole);
        return std::string(buffer, r.ptr);
    }
    // The shortest fixed form of the float; it has no point when the float is whole. Floats
    // of any size fit: the largest needs 39 digits.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value),
                                 std::chars_format::fixed);
    return std::string(buffer, r.ptr);
}

std::string FormatSettings(const Settings& s) {
    std::string out;
    out += FormatNumber(s.GridSize);
    out += ',';
    out += FormatNumber(s.GridColor);
    out += ',';
    AppendQuoted(out, s.WordListPath);
    out += ',';
    AppendQuoted(out, s.WordFileTitle);
    out += ',';
    AppendQuoted(out, s.PuzzlePath);
    out += ',';
    AppendQuoted(out, s.PuzzleName);
    out += ',';
    out += FormatNumber(s.BackgroundStyle);
    out += "\r\n";
    return out;
}

std::optional<Settings> ParseSettings(std::string_view bytes) {
    FieldReader reader(bytes);
    std::string fields[7];
    for (std::string& field : fields)
        if (!reader.Next(field)) return std::nullopt;

    Settings s;
    const auto gridSize = ParseGridSize(fields[0]);
    const auto gridColor = ParseWhole<std::int32_t>(fields[1]);
    const auto background = ParseWhole<std::int16_t>(fields[6]);
    if (!gridSize || !gridColor || !background) return std::nullopt;
    if (*background < 0 || *background > 2) return std::nullopt;
    s.GridSize = *gridSize;
    s.GridColor = *gridColor;
    s.WordListPath = BeforeNul(fields[2]);
    s.WordFileTitle = BeforeNul(fields[3]);
    s.PuzzlePath = BeforeNul(fields[4]);
    s.PuzzleName = fields[5];
    s.BackgroundStyle = *background;
    return s;
}

}  // namespace tg
