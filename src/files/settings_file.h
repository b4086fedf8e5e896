#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tg {

// A settings file is one short line; anything larger is no settings file and is ignored.
inline constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

// What the settings file keeps between sessions. The defaults stand when the file is missing
// or cannot be read.
struct Settings {
    float GridSize = 350;
    std::int32_t GridColor = 0;
    std::string WordListPath;
    std::string WordFileTitle;
    std::string PuzzlePath;
    std::string PuzzleName;
    std::int16_t BackgroundStyle = 2;
};

// Plain decimal text: a leading '-' when negative, '.' as the decimal separator, no point for
// whole numbers and no trailing zeros after it. A fraction is written with the fewest digits
// that read back to the same single-precision value.
std::string FormatNumber(double value);

// The settings line: seven comma-separated fields, the texts quoted, then CR LF.
std::string FormatSettings(const Settings& settings);

// Reads the first seven fields; nullopt when a field is missing or a value is not acceptable,
// so that the caller keeps its defaults. Paths end at their first NUL character.
std::optional<Settings> ParseSettings(std::string_view bytes);

}  // namespace tg
