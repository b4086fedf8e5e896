#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "platform/windows1252.h"

namespace tg {

// Puzzle and list texts (Windows-1252 bytes) as Qt text.
inline QString TextToQt(std::string_view text) {
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (const char b : text) {
        // Every character of the code page lies in the basic plane: one UTF-16 unit.
        out += QChar(static_cast<char16_t>(Windows1252ToUnicode(static_cast<unsigned char>(b))));
    }
    return out;
}

// Qt text as puzzle and list text: a character the code page cannot hold becomes "?".
inline std::string QtToText(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A character outside the basic plane is two units and one unknown character.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) ++i;
        const int byte = c.isSurrogate() ? -1 : UnicodeToWindows1252(c.unicode());
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

}  // namespace tg
