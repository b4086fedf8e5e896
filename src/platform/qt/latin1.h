#pragma once

#include <QString>
#include <string_view>

namespace tg {

// Latin-1 bytes as Qt text.
inline QString Latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tg
