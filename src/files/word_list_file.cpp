#include "files/word_list_file.h"

namespace tg {
namespace {

bool IsFieldEnd(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

}  // namespace

void FieldReader::SkipDelimiter() {
    if (AtEnd()) return;
    const char c = bytes_[pos_++];
    if (c == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
}

bool FieldReader::Next(std::string& field) {
    while (pos_ < bytes_.size() && bytes_[pos_] == ' ') ++pos_;
    if (AtEnd()) return false;
    if (bytes_[pos_] == '"') {
        const std::size_t start = pos_ + 1;
        std::size_t close = bytes_.find('"', start);
        if (close == std::string_view::npos) close = bytes_.size();
        field.assign(bytes_.substr(start, close - start));
        pos_ = close < bytes_.size() ? close + 1 : close;
        // Anything between the closing quote and the next comma or line end is dropped.
        while (pos_ < bytes_.size() && !IsFieldEnd(bytes_[pos_])) ++pos_;
    } else {
        const std::size_t start = pos_;
        while (pos_ < bytes_.size() && !IsFieldEnd(bytes_[pos_])) ++pos_;
        std::string_view text = bytes_.substr(start, pos_ - start);
        const auto last = text.find_last_not_of(' ');
        field.assign(last == std::string_view::npos ? std::string_view{}
                                                    : text.substr(0, last + 1));
    }
    SkipDelimiter();
    return true;
}

ParsedWordList ParseWordList(std::string_view bytes) {
    ParsedWordList result;
    FieldReader reader(bytes);
    while (!reader.AtEnd()) {
        WordPair pair;
        if (!reader.Next(pair.word) || !reader.Next(pair.clue)) {
            result.error = 62;
            break;
        }
        result.pairs.push_back(std::move(pair));
    }
    return result;
}

std::string FormatWordList(const ListItems& list, const ClueTable& clues) {
    std::string out;
    for (int i = 0; i < list.Count(); ++i) {
        out += '"';
        out += list.Text(i);
        out += "\"\r\n\"";
        out += clues[static_cast<std::size_t>(list.ItemData(i))];
        out += "\"\r\n";
    }
    return out;
}

std::string FormatEditorWordList(const ListItems& words, const ListItems& clues) {
    std::string out;
    for (int i = 0; i < words.Count(); ++i) {
        const int clue = words.ItemData(i);
        out += '"';
        out += words.Text(i);
        out += "\",\"";
        if (clue >= 0 && clue < clues.Count()) out += clues.Text(clue);
        out += "\"\r\n";
    }
    return out;
}

}  // namespace tg
