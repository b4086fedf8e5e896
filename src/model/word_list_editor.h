#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/main_form.h"
#include "model/sorted_list.h"

namespace tg {

inline constexpr const char* kBothNeededMessage = "Both New Word and Clue must be entered";
inline constexpr const char* kWordExistsMessage = "This word already exists in this list";
inline constexpr int kMaxWordLength = 20;
inline constexpr int kMaxClueLength = 50;

// The word list editor FormEdit without its widgets: its own copy of the word list and the
// rules of its lists, boxes and buttons. Its List1 holds the same words at the same positions
// as the main window's List1 at all times, so that Add and Delete change the same word in
// both and Exit writes the words of the list the main window shows. Texts are Latin-1 bytes.
//
// While it exists it follows the main window's list: a read that replaces that list refills
// the editor from it, and words added to it count as the editor's own unwritten changes.
class WordListEditor {
  public:
    explicit WordListEditor(MainForm& form);
    ~WordListEditor();
    WordListEditor(const WordListEditor&) = delete;
    WordListEditor& operator=(const WordListEditor&) = delete;

    MainForm& form;
    ListItems List1{true};   // the words; ItemData indexes List2
    ListItems List2{false};  // the clues, in the order they came; never shown
    bool EditMode = false;   // the next Add replaces the word at EditIndex
    int EditIndex = 0;
    int EditClueIndex = 0;

    // What the window's controls show.
    std::string Caption = "Edit Words and Clues";
    std::string TxtAnswer;  // the window writes the user's edits back here
    std::string TxtClue;
    std::string LblClue;
    int List1Index = -1;  // the selected word, -1 for none; the window keeps it current
    bool Visible = false;
    bool FocusOnAnswer = false;  // the window moves the focus to txtanswer and clears this

    // Whether the lists hold an Add or a Delete that Exit has not written to the file.
    bool HoldsUnwrittenChanges() const { return unwritten_; }

    // Openings fill the lists in one of two ways. From the file: word i with clue i, both
    // changed to capitals; lists that would then differ from the main window's list (the file
    // was changed by another program, or an in-place change broke the list's order) are
    // filled from the main list instead. From the main list: its words and clues at the same
    // positions, changed to capitals while a word list file is open and unchanged without.
    // words and clues point into bytes that owner keeps alive, already in capitals.
    void FillFromFile(ListItems::Bulk words, const std::vector<std::string_view>& clues,
                      std::shared_ptr<const void> owner);
    void FillFromMainList();
    // The end of an opening: the caption names the file, the list counts as changed only while
    // the lists hold changes that Exit has not written, empty boxes, the window shown.
    void FinishOpening();
    // Exit wrote the lists to the file.
    void MarkWritten() { unwritten_ = false; }

    bool WordExists(std::string_view word) const;
    // KeyPress of the word box and of the clue box: the code to type, or 0.
    int KeyPressAnswer(int code) const;
    int KeyPressClue(int code) const;

    void ClickList1();
    void DblClickList1();
    void ClickAdd();
    void StoreWord();
    void ClickDelete();

    // Whether the lists hold the main window's words at the same positions, letters compared
    // as capitals.
    bool InStepWithMainList() const;

  private:
    void MainListReplaced();
    void MainListAdded();
    void MainListCluesChanged();

    bool unwritten_ = false;
};

// The text with its letters changed to capitals (Latin-1).
std::string Capitals(std::string_view text);

}  // namespace tg
