#pragma once

#include <string>
#include <string_view>

namespace tg {

// Puzzle and list texts are bytes of the Windows-1252 code page, as the old platform typed
// them: bytes 128 to 159 are the curly quotes, dashes, the euro sign and the like; the five
// bytes the code page leaves undefined stand for the control characters of the same number,
// so that every byte has a character and comes back from it.

// The character of one byte.
char32_t Windows1252ToUnicode(unsigned char byte);
// The byte of a character, or -1 when the code page has none for it.
int UnicodeToWindows1252(char32_t c);

std::string Windows1252ToUtf8(std::string_view text);
// UTF-8 text as Windows-1252 bytes: a character the code page cannot hold, and each broken
// sequence (a stray byte, a sequence cut short, an overlong form, a surrogate), becomes "?".
std::string Utf8ToWindows1252(std::string_view text);

// Whether the text is valid UTF-8 throughout.
bool IsValidUtf8(std::string_view text);

// Appends the UTF-8 bytes of a character.
void AppendUtf8(std::string& out, char32_t c);

// The UTF-8 sequence at text[i]: its character and its length in bytes. A broken sequence (a
// byte that starts none, a sequence cut short, an overlong form, a surrogate) is not valid and
// spans its lead byte and the continuation bytes that follow it, so that it counts as one
// unknown character.
struct Utf8Char {
    char32_t c = 0;
    std::size_t length = 1;
    bool valid = false;
};
Utf8Char NextUtf8Char(std::string_view text, std::size_t i);

}  // namespace tg
