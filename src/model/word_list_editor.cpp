#include "model/word_list_editor.h"

#include <algorithm>

#include "model/key_filter.h"
#include "model/puzzle.h"

namespace tg {
std::string Capitals(std::string_view text) {
    std::string out(text);
    ToCapitals(out.data(), out.size());
    return out;
}

WordListEditor::WordListEditor(MainForm& form) : form(form) {
    form.WordListReplaced = [this] { MainListReplaced(); };
    form.WordListAdded = [this] { MainListAdded(); };
    form.WordListCluesChanged = [this] { MainListCluesChanged(); };
}

WordListEditor::~WordListEditor() {
    form.WordListReplaced = [] {};
    form.WordListAdded = [] {};
    form.WordListCluesChanged = [] {};
}

void WordListEditor::FillFromFile(ListItems::Bulk words, const std::vector<std::string_view>& clues,
                                  std::shared_ptr<const void> owner) {
    // Word i takes ItemData i, the index of its clue in List2.
    ListItems::Bulk clueItems(List2.sorted());
    clueItems.Reserve(words.Count());
    for (std::size_t i = 0; i < words.Count(); ++i) clueItems.Add(clues[i]);
    List1Index = -1;
    List1.Assign(std::move(words), owner);
    List2.Assign(std::move(clueItems), std::move(owner));
    unwritten_ = false;
    if (!InStepWithMainList()) FillFromMainList();
}

void WordListEditor::FillFromMainList() {
    const ListItems& main = form.List1;
    const auto count = static_cast<std::size_t>(main.Count());
    auto clueOf = [&](int i) { return form.ListClues[static_cast<std::size_t>(main.ItemData(i))]; };
    // The main list's order may have been broken by an in-place change: kept as it stands.
    ListItems::Bulk words(false);
    ListItems::Bulk clues(false);
    words.Reserve(count);
    clues.Reserve(count);
    std::shared_ptr<const void> wordOwner = main.TextOwner();
    std::shared_ptr<const void> clueOwner = form.ListClues.TextOwner();
    if (form.WordListPath.empty()) {
        // The texts are shared with the main list, unchanged.
        for (int i = 0; i < main.Count(); ++i) {
            words.Add(main.Text(i));
            clues.Add(clueOf(i));
        }
    } else {
        // With a word list file open the editor shows capitals, as when it reads the file:
        // copies in one block, reserved whole so that the views into it stay put, and then
        // changed to capitals at once.
        auto text = std::make_shared<std::string>();
        std::size_t size = 0;
        for (int i = 0; i < main.Count(); ++i) size += main.Text(i).size() + clueOf(i).size();
        text->reserve(size);
        auto copy = [&text](std::string_view from) {
            const std::size_t start = text->size();
            text->append(from);
            return std::string_view(*text).substr(start);
        };
        for (int i = 0; i < main.Count(); ++i) {
            words.Add(copy(main.Text(i)));
            clues.Add(copy(clueOf(i)));
        }
        ToCapitals(text->data(), text->size());
        wordOwner = text;
        clueOwner = std::move(text);
    }
    List1Index = -1;
    List1.AssignInOrder(std::move(words), std::move(wordOwner));
    List2.AssignInOrder(std::move(clues), std::move(clueOwner));
}

void WordListEditor::FinishOpening() {
    Caption = "Edit Words and Clues... " + form.WordListPath;
    // Changes that no Exit has written stay marked, so that Exit writes them and the exit
    // routine asks about them.
    form.WordListChanged = unwritten_;
    TxtAnswer.clear();
    TxtClue.clear();
    LblClue.clear();
    Visible = true;
    FocusOnAnswer = true;
}

// The words the editor held belong to the list that was replaced: so does the word that
// edit mode was about to replace, and the boxes are emptied as an opening empties them. A
// hidden editor lets its words go: its next opening fills it anew in any case.
void WordListEditor::MainListReplaced() {
    if (Visible) {
        FillFromMainList();
    } else {
        List1Index = -1;
        List1.Clear();
        List2.Clear();
    }
    unwritten_ = false;
    EditMode = false;
    Caption = "Edit Words and Clues... " + form.WordListPath;
    TxtAnswer.clear();
    TxtClue.clear();
    LblClue.clear();
}

// Words added to the main list belong to the list the editor shows and are not in its file
// yet: a shown editor takes the main list's words anew, and either way they count as changes
// that Exit writes, so that a later opening too fills the editor from the main list.
void WordListEditor::MainListAdded() {
    MainListReplaced();
    unwritten_ = true;
}

// Clues given to the main list's words are changes that Exit writes; a shown editor takes
// the main list's clues anew.
void WordListEditor::MainListCluesChanged() {
    if (Visible) FillFromMainList();
    unwritten_ = true;
}

bool WordListEditor::InStepWithMainList() const {
    const ListItems& main = form.List1;
    if (main.Count() != List1.Count()) return false;
    for (int i = 0; i < main.Count(); ++i) {
        const std::string_view a = main.Text(i);
        const std::string_view b = List1.Text(i);
        if (a != b && CompareIgnoringCase(a, b) != 0) return false;
    }
    return true;
}

bool WordListEditor::WordExists(std::string_view word) const {
    for (int i = 0; i < List1.Count(); ++i)
        if (List1.Text(i) == word) return true;
    return false;
}

int WordListEditor::KeyPressAnswer(int code) const {
    const int typed = FilterKey(code);
    return typed == ' ' ? 0 : typed;
}

int WordListEditor::KeyPressClue(int code) const {
    return FilterKey(code);
}

void WordListEditor::ClickList1() {
    if (List1Index < 0 || List1Index >= List1.Count()) return;
    const int clue = List1.ItemData(List1Index);
    LblClue = clue >= 0 && clue < List2.Count() ? List2.Text(clue) : std::string_view();
    TxtAnswer.clear();
    TxtClue.clear();
}

void WordListEditor::DblClickList1() {
    if (List1Index < 0 || List1Index >= List1.Count()) return;
    ClickList1();
    EditMode = true;
    EditIndex = List1Index;
    EditClueIndex = List1.ItemData(List1Index);
    TxtAnswer = List1.Text(EditIndex);
    TxtClue = EditClueIndex >= 0 && EditClueIndex < List2.Count() ? List2.Text(EditClueIndex)
                                                                  : std::string_view();
    FocusOnAnswer = true;
}

void WordListEditor::ClickAdd() {
    // A box that holds only blanks counts as filled.
    if (TxtAnswer.empty() || TxtClue.empty()) {
        form.dialogs.MessageBox(kBothNeededMessage);
        return;
    }
    if (!EditMode && WordExists(Capitals(Trim(TxtAnswer)))) {
        form.dialogs.MessageBox(kWordExistsMessage);
        return;
    }
    StoreWord();
}

// A step that finds no item at its position ends the store silently; the steps before it
// stay done.
void WordListEditor::StoreWord() {
    const std::string word = Capitals(TxtAnswer);
    const std::string clue = Capitals(TxtClue);
    if (EditMode) {
        if (EditIndex < 0 || EditIndex >= List1.Count()) return;
        List1.SetText(EditIndex, word);
        unwritten_ = true;
        // The clue of the word at EditIndex: the double-clicked word's own clue, and still the
        // right one when a Delete or an opening has moved other words under edit mode.
        const int clueIndex = List1.ItemData(EditIndex);
        if (clueIndex < 0 || clueIndex >= List2.Count()) return;
        List2.SetText(clueIndex, clue);
        LblClue = clue;
        if (EditIndex >= form.List1.Count()) return;
        form.List1.SetText(EditIndex, word);
        const int mainClue = form.List1.ItemData(EditIndex);
        if (mainClue < 0) return;
        form.StoreClue(mainClue, clue);
        EditMode = false;
    } else {
        // Both lists take the word at the place the editor's list gives it, also when an
        // in-place change has broken their order.
        const int p = List1.Add(word, List2.Count());
        List2.Add(clue);
        unwritten_ = true;
        if (p > form.List1.Count()) return;
        form.List1.Insert(p, word, form.ClueCount);
        form.StoreClue(form.ClueCount, clue);
        ++form.ClueCount;
    }
    form.WordListEdited();
    TxtAnswer.clear();
    TxtClue.clear();
    FocusOnAnswer = true;
}

void WordListEditor::ClickDelete() {
    const int p = List1Index;
    if (p < 0 || p >= List1.Count()) return;
    List1.Remove(p);
    List1Index = -1;
    unwritten_ = true;
    if (p >= form.List1.Count()) return;
    form.List1.Remove(p);
    form.WordListEdited();
}

}  // namespace tg
