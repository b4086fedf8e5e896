#pragma once

#include <gtest/gtest.h>

#include "commands/session.h"
#include "fakes.h"
#include "model/main_form.h"

namespace tg::test {

// A main form started in an empty folder, with scripted dialogs and a recording grid.
class FormTest : public ::testing::Test {
  protected:
    FormTest() { Startup(form, "/nonexistent-start-dir"); }

    // Makes square n current, as a click in its middle does.
    void ClickSquare(int n) {
        form.MouseUpGrid(((n - 1) % 20) * 250 + 125, ((n - 1) / 20) * 250 + 125);
    }
    void Place(const std::string& word, int square, bool across) {
        ClickSquare(square);
        if (across) {
            form.ClickAcross();
        } else {
            form.ClickDown();
        }
        form.PlaceWord(word);
    }
    // Places the word with the clue shown in the clue box.
    void PlaceWithClue(const std::string& word, const std::string& clue, int square, bool across) {
        form.ClueText = clue;
        Place(word, square, across);
    }
    char LetterAt(int n) const { return form.puzzle.Cells[n].Letter; }

    FakeDialogs dialogs;
    RecordingSurface surface;
    MainForm form{dialogs, surface};
};

}  // namespace tg::test
