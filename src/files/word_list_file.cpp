#include "files/word_list_file.h"

#include "platform/memory.h"

namespace tg {
namespace {

bool IsFieldEnd(char c) {
    return c == ',' || c == '\r' || c == '\n';
}

// Appends a quoted field. A quote would end the field early, so it is written as an
// apostrophe, and a line break as a blank: the field reads back as it was written.
void AppendField(std::string& out, std::string_view text) {
    out += '"';
    const std::size_t start = out.size();
    out += text;
    if (text.find_first_of("\"\r\n") != std::string_view::npos) {
        for (std::size_t i = start; i < out.size(); ++i) {
            char& c = out[i];
            if (c == '"') c = '\'';
            if (c == '\r' || c == '\n') c = ' ';
        }
    }
    out += '"';
}

}  // namespace

void FieldReader::SkipDelimiter() {
    if (AtEnd()) return;
    const char c = bytes_[pos_++];
    if (c == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
}

bool FieldReader::Next(std::string& field) {
    std::string_view view;
    if (!Next(view)) return false;
    field.assign(view);
    return true;
}

bool FieldReader::Next(std::string_view& field) {
    while (pos_ < bytes_.size() && bytes_[pos_] == ' ') ++pos_;
    if (AtEnd()) return false;
    if (bytes_[pos_] == '"') {
        const std::size_t start = pos_ + 1;
        std::size_t close = bytes_.find('"', start);
        if (close == std::string_view::npos) close = bytes_.size();
        field = bytes_.substr(start, close - start);
        pos_ = close < bytes_.size() ? close + 1 : close;
        // Anything between the closing quote and the next comma or line end is dropped.
        while (pos_ < bytes_.size() && !IsFieldEnd(bytes_[pos_])) ++pos_;
    } else {
        const std::size_t start = pos_;
        while (pos_ < bytes_.size() && !IsFieldEnd(bytes_[pos_])) ++pos_;
        std::string_view text = bytes_.substr(start, pos_ - start);
        const auto last = text.find_last_not_of(' ');
        field = last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
    }
    SkipDelimiter();
    return true;
}

ParsedWordList ParseWordList(std::string_view bytes) {
    // The pairs are counted first, so that each table is taken once, at its size: tables
    // that grow step by step copy themselves and touch about twice the memory.
    std::size_t pairs = 0;
    std::string_view word;
    std::string_view clue;
    for (FieldReader counter(bytes); counter.Next(word) && counter.Next(clue);) ++pairs;
    ParsedWordList result;
    result.words.Reserve(pairs);
    // Clue tables keep room for the ten entries past the last clue.
    result.clues.reserve(pairs + 11);
    AdviseLargeBuffer(result.clues);
    FieldReader reader(bytes);
    while (!reader.AtEnd()) {
        if (!reader.Next(word) || !reader.Next(clue)) {
            result.error = 62;
            break;
        }
        result.words.Add(word);
        result.clues.push_back(clue);
    }
    return result;
}

std::string FormatWordList(const ListItems& list, const ClueTable& clues) {
    std::string out;
    for (int i = 0; i < list.Count(); ++i) {
        AppendField(out, list.Text(i));
        out += "\r\n";
        AppendField(out, clues[static_cast<std::size_t>(list.ItemData(i))]);
        out += "\r\n";
    }
    return out;
}

std::string FormatEditorWordList(const ListItems& words, const ListItems& clues) {
    std::string out;
    for (int i = 0; i < words.Count(); ++i) {
        const int clue = words.ItemData(i);
        AppendField(out, words.Text(i));
        out += ',';
        AppendField(out, clue >= 0 && clue < clues.Count() ? clues.Text(clue) : std::string_view());
        out += "\r\n";
    }
    return out;
}

}  // namespace tg
