/*
 * Converts between Windows-1252 bytes and Unicode, and between Unicode and UTF-8. Bytes 128 to 159
 * go through a 32-entry table, and every other byte is its own code point. NextUtf8Char decodes
 * one UTF-8 sequence at a time; Utf8ToWindows1252 and IsValidUtf8 both use it, so they judge
 * broken sequences alike. AppendUtf8 does the encoding for Windows1252ToUtf8.
 */
#include "platform/windows1252.h"

#include <cstdint>
#include <cstring>

namespace tg {
namespace {

// The characters of bytes 128 to 159; the undefined bytes keep their own number.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

}  // namespace

// Length by range: below 0x80 one byte, below 0x800 two, below 0x10000 three, else four. For
// example 0xE9 gives 0xC3 (0xC0 | 0xE9 >> 6), then 0xA9 (0x80 | 0x29).
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// i must be below text.size(); the lead byte fixes the sequence's length and its payload bits.
Utf8Char NextUtf8Char(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return {lead, 1, true};
    std::size_t length = 0;
    char32_t c = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
    } else {
        // A continuation byte, or a byte from 0xF8 up, starts no sequence: the default result, one
        // byte long and not valid.
        return {};
    }
    std::size_t k = 1;
    // Stops at the end of the text or at a byte that does not continue the sequence. E2 82 at the
    // end of the text leaves k at 2, so the broken sequence spans those two bytes.
    for (; k < length && i + k < text.size(); ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) break;
        c = (c << 6) | (next & 0x3F);
    }
    if (k < length) return {0, k, false};
    // C0 80 decodes to 0, which needed only one byte, so it is not valid though it spans both
    // bytes.
    const bool overlong =
        (length == 2 && c < 0x80) || (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
    const bool valid = !overlong && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    return {c, length, valid};
}

char32_t Windows1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
    return byte;
}

int UnicodeToWindows1252(char32_t c) {
    // ASCII and 0xA0 to 0xFF are their own byte; any other character is searched for in the table,
    // so each byte comes back from Windows1252ToUnicode's character.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == c) return 0x80 + i;
    return -1;
}

std::string Windows1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char b : text) AppendUtf8(out, Windows1252ToUnicode(static_cast<unsigned char>(b)));
    return out;
}

std::string Utf8ToWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    // Each step moves on by at least one byte, since every result of NextUtf8Char has a length of
    // one or more, so the loop ends; the output is never longer than the input.
    while (i < text.size()) {
        const Utf8Char d = NextUtf8Char(text, i);
        const int byte = d.valid ? UnicodeToWindows1252(d.c) : -1;
        out += byte < 0 ? '?' : static_cast<char>(byte);
        i += d.length;
    }
    return out;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        // Runs of ASCII, the bulk of most lists, are passed over eight bytes at a time.
        while (i + 8 <= text.size()) {
            // memcpy reads the eight bytes without an aligned load; any set high bit means a
            // non-ASCII byte among them, which is then handled one byte at a time below.
            std::uint64_t eight;
            std::memcpy(&eight, text.data() + i, 8);
            if ((eight & 0x8080808080808080ULL) != 0) break;
            i += 8;
        }
        if (i >= text.size()) break;
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const Utf8Char d = NextUtf8Char(text, i);
        if (!d.valid) return false;
        i += d.length;
    }
    return true;
}

}  // namespace tg
