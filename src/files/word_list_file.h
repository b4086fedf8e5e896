#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/clue_table.h"
#include "model/sorted_list.h"

namespace tg {

// The largest word list file that is read: far above any real list (600,000 words with
// clues take about 30 MB).
inline constexpr std::size_t kMaxWordListBytes = std::size_t{1} << 30;

// Splits the text of a word list or settings file into fields: quoted fields run to the
// next double quote, others to the next comma or line end with blanks trimmed; a comma or
// a line end (CR LF, or a lone CR or LF) ends a field.
class FieldReader {
  public:
    explicit FieldReader(std::string_view bytes) : bytes_(bytes) {}
    bool AtEnd() const { return pos_ >= bytes_.size(); }
    // Reads the next field, as a view into the bytes; false when nothing is left (input past
    // end of file).
    bool Next(std::string_view& field);
    bool Next(std::string& field);

  private:
    void SkipDelimiter();
    std::string_view bytes_;
    std::size_t pos_ = 0;
};

// The pairs of a word list file, up to a failure, as views into the file's bytes.
struct ParsedWordList {
    ListItems::Bulk words;                // in file order
    std::vector<std::string_view> clues;  // clue i belongs to word i
    int error = 0;                        // 0, or 62 when the file ended inside a pair
};

ParsedWordList ParseWordList(std::string_view bytes);

// The one-field-a-line layout: every word and every clue quoted on a line of its own, in
// the order of the list. Both layouts write a double quote inside a text as an apostrophe and
// a line break as a blank, so that every field reads back as written.
std::string FormatWordList(const ListItems& list, const ClueTable& clues);
// The word list editor's layout: one pair a line, the quoted word and the quoted clue
// separated by a comma. The clue of word i is the item of clues that word i's ItemData names.
std::string FormatEditorWordList(const ListItems& words, const ListItems& clues);

}  // namespace tg
