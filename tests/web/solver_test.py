"""The exported web page in a real browser: solving, navigation, keyboards that compose, the
kept letters, the solver's tools, escaping, layout, high contrast, the accessibility tree,
printing and the network.

    solver_test.py PROGRAM [unittest arguments]

Pages are written by PROGRAM --export; one headless Chromium serves every test. Ends with 77
(skipped) only when Chromium is not installed.
"""
import base64
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

# The helpers beside the script are imported without leaving compiled copies in the sources.
sys.dont_write_bytecode = True
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import browser  # noqa: E402
import puzzles  # noqa: E402

PROGRAM = None
SOLVED = "Solved! Every square is right."
EMPTY = re.sub("[A-Z]", ".", puzzles.SMALL_SQUARES)
# The small puzzle's page as the export wrote it before kept progress was keyed on the answers.
EARLIER_PAGE = os.path.join(HERE, "pages", "small-2.3.0.html")
# Squares of the small puzzle (5 by 5, row by row).
ZEBRA = [0, 1, 2, 3, 4]
ZULU = [0, 5, 10, 15]
AXIOM = [4, 9, 14, 19, 24]
UKE = [15, 16, 17]


def luminance(rgb):
    def channel(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4

    r, g, b = (channel(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    """The contrast ratio of two colours, as WCAG defines it."""
    high, low = sorted((luminance(a), luminance(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


def rgb(css, under=None):
    """The colour of a computed style ("rgb(1, 2, 3)"), over the colour under it when it is
    not opaque (as the screen shows it, rounded); without a colour under it an opaque one is
    required."""
    parts = [float(p) for p in re.findall(r"[\d.]+", css)]
    if len(parts) == 4 and parts[3] < 1:
        assert under is not None, css
        return tuple(round(a * parts[3] + b * (1 - parts[3])) for a, b in zip(parts, under))
    return tuple(parts[:3])


class Solver(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.by import By
        from selenium.webdriver.common.keys import Keys

        cls.By, cls.Keys, cls.ActionChains = By, Keys, ActionChains
        cls.folder = tempfile.TemporaryDirectory(prefix="tessagram-web-")
        cls.pages = {}
        full_words, cls.full_squares = puzzles.full_puzzle()
        odd = [("ZEBRA", b"Odd \x81\x8d\x8f\x90\x9d bytes", 1, True),
               ("ZULU", b"Cut\x00short? \x01never", 1, False)]
        for name, words, designer, options in (
            ("small", puzzles.SMALL, puzzles.SMALL_DESIGNER, []),
            ("twin", puzzles.TWIN, puzzles.SMALL_DESIGNER, []),
            ("edited", puzzles.EDITED, puzzles.SMALL_DESIGNER, []),
            ("hostile", puzzles.HOSTILE, "", []),
            ("odd", odd, "", []),
            ("full", full_words, "A designer", []),
            ("test", puzzles.SMALL, puzzles.SMALL_DESIGNER, ["--no-reveal"]),
            ("bank", puzzles.SMALL, puzzles.SMALL_DESIGNER, ["--word-bank", "--lengths"]),
        ):
            puzzle = os.path.join(cls.folder.name, name + ".tgp")
            puzzles.write_puzzle(puzzle, words, designer)
            page = os.path.join(cls.folder.name, name + ".html")
            browser.export(PROGRAM, puzzle, page, options)
            cls.pages[name] = page
        cls.pages["earlier"] = EARLIER_PAGE
        cls.driver = browser.start()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.folder.cleanup()

    def setUp(self):
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    # --- helpers

    def url(self, name):
        return "file://" + self.pages[name]

    def load(self, name, keep=False):
        """Opens the page, with nothing kept from earlier tests unless keep; waits until the
        script has drawn the grid."""
        self.driver.get(self.url(name))
        if not keep:
            self.driver.execute_script("localStorage.clear()")
            self.driver.refresh()
        self.wait_ready()

    def wait_ready(self):
        self.wait_for(lambda: self.script(
            "return performance.getEntriesByName('tessagram-ready').length > 0"))

    def wait_for(self, condition, seconds=10):
        from selenium.webdriver.support.ui import WebDriverWait

        return WebDriverWait(self.driver, seconds).until(lambda _: condition())

    def script(self, text, *args):
        return self.driver.execute_script(text, *args)

    def phone(self, width=360, height=740):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 2, "mobile": True})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": True, "maxTouchPoints": 5})

    def window(self, width, height):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})

    def squares(self):
        """The grid as shown: a square's letter, "." for an empty one, "#" for a block."""
        return self.script(
            "return Array.from(document.querySelectorAll('#grid .cell')).map(c =>"
            " c.classList.contains('block') ? '#' :"
            " (c.querySelector('.letter').textContent || '.')).join('')")

    def word(self, squares):
        shown = self.squares()
        return "".join(shown[i] for i in squares)

    def marked(self, mark):
        return self.script(
            "return Array.from(document.querySelectorAll('#grid .cell'))"
            ".map((c, i) => c.classList.contains(arguments[0]) ? i : -1).filter(i => i >= 0)",
            mark)

    def current(self):
        return self.script(
            "const c = document.querySelector('#grid .cell.current');"
            "return c ? Number(c.dataset.square) : -1")

    def text(self, selector):
        return self.driver.find_element(self.By.CSS_SELECTOR, selector).text

    def status(self):
        return self.text("#status")

    def active(self):
        return self.script(
            "const a = document.activeElement;"
            "return a.id || a.getAttribute('aria-label') || a.tagName")

    def click_square(self, i):
        self.driver.find_element(self.By.CSS_SELECTOR, '#grid [data-square="%d"]' % i).click()

    def clue(self, direction, number):
        return self.driver.find_element(
            self.By.XPATH,
            '//ol[@id="%s"]/li[span[@class="n" and text()="%d"]]' % (direction, number))

    def click_clue(self, direction, number):
        self.clue(direction, number).click()

    def tap(self, element):
        box = self.script("const r = arguments[0].getBoundingClientRect();"
                          "return [r.x + r.width / 2, r.y + r.height / 2]", element)
        point = [{"x": box[0], "y": box[1]}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchStart", "touchPoints": point})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchEnd", "touchPoints": []})

    def press(self, *keys):
        self.ActionChains(self.driver).send_keys(*keys).perform()

    def shift_tab(self):
        self.ActionChains(self.driver).key_down(self.Keys.SHIFT).send_keys(
            self.Keys.TAB).key_up(self.Keys.SHIFT).perform()

    def button(self, label):
        self.driver.find_element(self.By.CSS_SELECTOR,
                                 'button[aria-label="%s"]' % label).click()

    def action(self, name):
        self.driver.find_element(self.By.CSS_SELECTOR,
                                 'button[data-action="%s"]' % name).click()

    def labels(self):
        """The accessible labels of the page's buttons."""
        return self.script(
            "return Array.from(document.querySelectorAll('button'))"
            ".map(b => b.getAttribute('aria-label') || b.textContent)")

    def dialog_open(self):
        return self.script("return document.getElementById('confirm').open")

    def requests(self):
        """The addresses the browser requested since the last call, from its log."""
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls

    def pdf_text(self, name):
        """The page printed by Chromium, as text."""
        pdf = base64.b64decode(
            self.driver.execute_cdp_cmd("Page.printToPDF", {"printBackground": False})["data"])
        path = os.path.join(self.folder.name, name + ".pdf")
        with open(path, "wb") as out:
            out.write(pdf)
        return path, subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True,
                                    text=True, check=True).stdout

    def print_as(self, what):
        """Presses a Print button without the browser's print dialog; the page stays as the
        button set it for printing."""
        self.script("window.print = function () {}")
        self.action("print-" + what)

    def in_view(self, selector):
        """Whether the element lies inside the viewport and inside the grid's visible box."""
        return self.script("""
            const r = document.querySelector(arguments[0]).getBoundingClientRect();
            const box = document.getElementById('grid-box').getBoundingClientRect();
            const view = window.visualViewport;
            return r.top >= 0 && r.left >= 0 && r.bottom <= view.height &&
                   r.right <= view.width && r.top >= box.top - 0.5 &&
                   r.bottom <= box.bottom + 0.5 && r.left >= box.left - 0.5 &&
                   r.right <= box.right + 0.5;""", selector)

    def settled(self):
        """Waits until smooth scrolling has come to rest."""
        last = [None]

        def still():
            now = self.script("const b = document.getElementById('grid-box');"
                              "return [window.scrollY, b.scrollLeft, b.scrollTop]")
            same = now == last[0]
            last[0] = now
            return same

        self.wait_for(still)

    # --- solving

    def test_typing_every_answer_shows_the_solved_message(self):
        self.load("small")
        self.assertEqual(self.squares(), EMPTY)
        self.click_square(0)
        self.press("zebr")  # small letters go in as capitals
        self.assertEqual(self.current(), 4)
        self.press("a")
        self.assertEqual(self.word(ZEBRA), "ZEBRA")
        # After a word's last square, the next word with an empty square.
        self.assertEqual(self.current(), 15)
        self.assertEqual(self.text("#current-clue"), "3 Across: Small strummer")
        self.press("UKE")
        # ZULU's filled squares are passed over: its first empty square is the second.
        self.assertEqual(self.current(), 5)
        self.press("UL")
        self.assertEqual(self.word(ZULU), "ZULU")
        self.assertEqual(self.current(), 9)
        self.press("XIO")
        self.assertEqual(self.status(), "")
        self.press("M")
        self.assertEqual(self.squares(), puzzles.SMALL_SQUARES)
        self.assertEqual(self.status(), SOLVED)

    def test_typing_skips_filled_squares_and_overwrites_a_full_word_in_turn(self):
        self.load("small")
        self.click_square(2)
        self.press("B")  # ZEBRA's middle first: then on to its next empty squares, in turn
        self.assertEqual(self.current(), 3)
        self.press("RA")
        self.assertEqual(self.current(), 0)  # back to the word's first empty square
        self.press("Z")
        self.assertEqual(self.current(), 1)
        self.press("E")
        self.assertEqual(self.current(), 15)
        # A full word is typed over square by square, then the next word.
        self.click_square(1)
        self.press("Q")
        self.assertEqual((self.word(ZEBRA), self.current()), ("ZQBRA", 2))
        self.press("XYZ")
        self.assertEqual((self.word(ZEBRA), self.current()), ("ZQXYZ", 15))

    def test_typing_as_a_phone_does_fills_the_squares(self):
        self.phone()
        self.load("small")
        entry = self.driver.find_element(self.By.ID, "entry")
        self.assertEqual(entry.get_attribute("inputmode"), "text")
        self.assertEqual(entry.get_attribute("autocapitalize"), "characters")
        # A tap on the first square: the input takes the focus, and a phone brings up its
        # keyboard.
        self.tap(self.driver.find_element(self.By.CSS_SELECTOR, '[data-square="0"]'))
        self.assertEqual(self.active(), "entry")
        # The keyboard's text arrives as input, a letter at a time or several at once.
        for letter in "ze":
            self.driver.execute_cdp_cmd("Input.insertText", {"text": letter})
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "BRA"})
        self.assertEqual(self.word(ZEBRA), "ZEBRA")
        self.assertEqual(self.current(), 15)
        # A phone's Backspace deletes in the input, without a usable key: back from the next
        # word's empty square to the last letter typed, which it clears.
        self.script("document.execCommand('delete')")
        self.assertEqual((self.word(ZEBRA), self.current()), ("ZEBR.", 4))
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "A"})
        self.assertEqual(self.word(ZEBRA), "ZEBRA")

    def compose(self, text):
        self.driver.execute_cdp_cmd("Input.imeSetComposition", {
            "text": text, "selectionStart": len(text), "selectionEnd": len(text)})

    def test_a_keyboard_that_composes_puts_one_letter_a_square(self):
        self.phone()
        self.load("small")
        self.tap(self.driver.find_element(self.By.CSS_SELECTOR, '[data-square="0"]'))
        # An Android keyboard sends the word so far with each update, then commits it.
        for text, shown in (("z", "Z...."), ("ze", "ZE..."), ("zeb", "ZEB.."), ("ze", "ZE..."),
                            ("zebr", "ZEBR.")):
            self.compose(text)
            self.assertEqual(self.word(ZEBRA), shown, text)
            self.assertEqual(self.squares()[5:], EMPTY[5:], text)
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "zebra"})
        self.assertEqual(self.word(ZEBRA), "ZEBRA")
        self.assertEqual(self.current(), 15)
        # A composition that runs past a word's end goes on into the next word.
        for text in ("u", "uk", "uke", "ukeu"):
            self.compose(text)
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "ukeul"})
        self.assertEqual(self.word(UKE), "UKE")
        self.assertEqual(self.word(ZULU), "ZULU")
        self.assertEqual(self.current(), 9)
        # Letters typed after it take their own squares.
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "x"})
        self.assertEqual(self.word(AXIOM), "AX...")
        self.assertEqual(self.squares().count("X"), 1)

    def test_backspace_and_delete(self):
        # Each case: letters typed from the first square, a square clicked then (or none), the
        # keys pressed, then the word ZEBRA and the current square.
        back, delete = self.Keys.BACKSPACE, self.Keys.DELETE
        cases = [
            # A slip in a word's last letter: back from the next word to it, and retyped.
            ("zebrx", None, [back, "a"], "ZEBRA", 15),
            # An empty square: back, and the square before is cleared.
            ("zeb", None, [back], "ZE...", 2),
            ("zeb", None, [back, back], "Z....", 1),
            # A filled square is cleared and the cursor stays.
            ("zeb", 1, [back], "Z.B..", 1),
            ("zeb", 1, [back, back], "..B..", 0),
            ("zeb", 2, [delete], "ZE...", 2),
            ("zeb", None, [delete], "ZEB..", 3),
            # The first square of the first word: nowhere to go back to.
            ("z", 0, [back, back], ".....", 0),
        ]
        for typed, square, keys, shown, cursor in cases:
            with self.subTest(typed=typed, square=square, keys=keys):
                self.load("small")
                self.click_square(0)
                self.press(typed)
                if square is not None:
                    self.click_square(square)
                self.press(*keys)
                self.assertEqual((self.word(ZEBRA), self.current()), (shown, cursor))
        # An empty first square of a word: back to the end of the word before, cleared.
        self.load("small")
        self.click_square(0)
        self.press("ZEBRA")
        self.press(self.Keys.ARROW_RIGHT, self.Keys.ARROW_LEFT, back)
        self.assertEqual((self.word(ZEBRA), self.word(UKE), self.current()), ("ZEBR.", "...", 4))

    def test_check_marks_wrong_letters_and_reveal_puts_the_right_ones(self):
        self.load("small")
        self.click_square(0)
        self.press("ZEXRA")
        self.click_square(2)
        self.button("Check word")
        self.assertEqual(self.marked("wrong"), [2])
        self.assertEqual(self.status(), "1 wrong letter in the word, marked.")
        # Typing over a marked letter takes the mark away, and the result no longer holds.
        self.click_square(2)
        self.press("X")
        self.assertEqual(self.marked("wrong"), [])
        self.assertEqual(self.status(), "")
        self.click_square(2)
        self.button("Check letter")
        self.assertEqual(self.marked("wrong"), [2])
        self.assertEqual(self.status(), "The letter is wrong, marked.")
        self.click_square(1)
        self.button("Check letter")
        self.assertEqual(self.status(), "The letter is right.")
        self.click_square(2)
        self.button("Reveal letter")
        self.assertEqual(self.word(ZEBRA), "ZEBRA")
        self.assertEqual(self.marked("wrong"), [])
        self.assertEqual(self.marked("revealed"), [2])
        self.assertEqual(self.status(), "Revealed the letter.")
        # A revealed square keeps its letter and its mark.
        self.click_square(2)
        self.press("Q")
        self.assertEqual(self.word(ZEBRA), "ZEBRA")
        self.assertEqual(self.marked("revealed"), [2])

        # The whole puzzle: only the wrong letters are marked, not the empty squares.
        self.click_square(5)  # ZULU's second letter
        self.press("XL")
        self.button("Check puzzle")
        self.assertEqual(self.marked("wrong"), [5])
        self.assertEqual(self.status(), "1 wrong letter in the puzzle, marked.")
        self.button("Reveal word")
        self.assertEqual(self.word(ZULU), "ZULU")
        self.assertEqual(self.marked("revealed"), [2, 5, 15])
        self.assertEqual(self.marked("wrong"), [])
        self.assertEqual(self.status(), "Revealed 2 letters of the word.")
        self.button("Reveal word")
        self.assertEqual(self.status(), "Nothing to reveal: the word is right.")
        self.button("Clear word")
        self.assertEqual(self.word(ZULU), "....")
        self.assertEqual(self.marked("revealed"), [2])
        self.assertEqual(self.status(), "Cleared the word.")

    def test_clear_wrong_clears_only_the_wrong_letters(self):
        self.load("small")
        self.click_square(0)
        self.press("ZQBRX")
        self.button("Clear wrong letters")
        self.assertEqual(self.word(ZEBRA), "Z.BR.")
        self.assertEqual(self.status(), "Cleared 2 wrong letters.")
        self.button("Clear wrong letters")
        self.assertEqual(self.status(), "No wrong letters to clear.")
        # It can be undone.
        self.button("Clear wrong letters")
        self.action("undo")
        self.assertEqual(self.word(ZEBRA), "Z.BR.")

    def test_reveal_and_clear_of_the_puzzle_ask_first_and_can_be_undone(self):
        self.load("small")
        self.click_square(0)
        self.press("ZEX")
        self.button("Check word")
        self.assertFalse(self.script("return document.getElementById('undo').offsetParent"))
        # Reveal Puzzle asks first, in the page; Cancel and Escape change nothing.
        self.button("Reveal puzzle")
        self.assertTrue(self.dialog_open())
        self.assertEqual(self.text("#confirm-question"), "Reveal every answer of the puzzle?")
        self.assertEqual(self.active(), "confirm-no")
        self.driver.find_element(self.By.ID, "confirm-no").click()
        self.assertFalse(self.dialog_open())
        self.button("Reveal puzzle")
        self.press(self.Keys.ESCAPE)
        self.assertFalse(self.dialog_open())
        self.assertEqual(self.word(ZEBRA), "ZEX..")
        # Confirmed, it reveals: a puzzle solved with revealed squares says so.
        self.button("Reveal puzzle")
        self.driver.find_element(self.By.ID, "confirm-yes").click()
        self.assertFalse(self.dialog_open())
        self.assertEqual(self.squares(), puzzles.SMALL_SQUARES)
        revealed = sum(c.isalpha() for c in puzzles.SMALL_SQUARES) - 2  # all but Z and E
        self.assertEqual(len(self.marked("revealed")), revealed)
        self.assertEqual(self.status(), "Solved, with %d squares revealed." % revealed)
        # Undo puts back the letters and marks there were.
        self.action("undo")
        self.assertEqual(self.word(ZEBRA), "ZEX..")
        self.assertEqual(self.marked("revealed"), [])
        self.assertEqual(self.marked("wrong"), [2])
        self.assertEqual(self.status(), "Undone.")
        self.assertFalse(self.script("return document.getElementById('undo').offsetParent"))
        # Clear Puzzle asks too, and can be undone; typing after it ends the undo.
        self.button("Clear puzzle")
        self.assertEqual(self.text("#confirm-question"), "Clear every letter of the puzzle?")
        self.driver.find_element(self.By.ID, "confirm-yes").click()
        self.assertEqual(self.squares(), EMPTY)
        self.action("undo")
        self.assertEqual(self.word(ZEBRA), "ZEX..")
        self.button("Clear word")
        self.click_square(4)
        self.press("A")
        self.assertFalse(self.script("return document.getElementById('undo').offsetParent"))
        # One revealed square.
        self.load("small")
        self.click_square(0)
        self.press("ZEBRAUKEULXIO")
        self.button("Reveal letter")
        self.assertEqual(self.status(), "Solved, with 1 square revealed.")

    # --- navigation

    def test_arrows_tab_squares_and_clues_select_the_right_word(self):
        self.load("small")
        self.click_square(0)
        self.assertEqual(self.text("#current-clue"), "1 Across: Striped animal")
        self.assertEqual(self.marked("word"), ZEBRA)
        self.press(self.Keys.ARROW_RIGHT)
        self.assertEqual(self.current(), 1)
        # Down from E: the blocks are passed over to K, which has only an Across word.
        self.press(self.Keys.ARROW_DOWN)
        self.assertEqual(self.current(), 16)
        self.assertEqual(self.text("#current-clue"), "3 Across: Small strummer")
        self.press(self.Keys.ARROW_LEFT, self.Keys.ARROW_UP)
        self.assertEqual(self.current(), 10)
        self.assertEqual(self.text("#current-clue"), "1 Down: Letter after Yankee")
        self.assertEqual(self.marked("word"), ZULU)
        # Tab goes through the words Across then Down; Shift+Tab goes back.
        self.press(self.Keys.TAB)
        self.assertTrue(self.text("#current-clue").startswith("2 Down: "))
        self.assertEqual(self.current(), 4)
        self.shift_tab()
        self.assertEqual(self.text("#current-clue"), "1 Down: Letter after Yankee")
        self.shift_tab()
        self.assertEqual(self.text("#current-clue"), "3 Across: Small strummer")
        self.assertEqual(self.active(), "entry")
        # Tab after the last word leaves the grid for the controls after it.
        self.press(self.Keys.TAB, self.Keys.TAB)
        self.assertTrue(self.text("#current-clue").startswith("2 Down: "))
        self.press(self.Keys.TAB)
        self.assertEqual(self.active(), "Check letter")
        # A square: its word in the direction kept; a second click turns it.
        self.click_square(4)
        self.assertTrue(self.text("#current-clue").startswith("2 Down: "))
        self.click_square(4)
        self.assertEqual(self.text("#current-clue"), "1 Across: Striped animal")
        self.assertEqual(self.current(), 4)
        # A clue: its word, at its first empty square.
        self.click_clue("across", 3)
        self.assertEqual(self.text("#current-clue"), "3 Across: Small strummer")
        self.assertEqual(self.current(), 15)
        self.assertEqual(self.active(), "entry")
        self.press("U")
        self.click_clue("down", 1)
        self.assertEqual(self.text("#current-clue"), "1 Down: Letter after Yankee")
        self.assertEqual(self.current(), 0)
        # Space turns the word; Enter goes to the next word, round to the first after the last.
        self.press(" ")
        self.assertEqual(self.text("#current-clue"), "1 Across: Striped animal")
        self.press(self.Keys.ENTER)
        self.assertEqual(self.text("#current-clue"), "3 Across: Small strummer")
        self.press(self.Keys.ENTER, self.Keys.ENTER, self.Keys.ENTER)
        self.assertEqual(self.text("#current-clue"), "1 Across: Striped animal")
        # Escape leaves the grid too.
        self.press(self.Keys.ESCAPE)
        self.assertEqual(self.active(), "Check letter")

    def test_the_clue_lists_are_reached_by_tab_and_enter_takes_a_clue(self):
        self.load("small")
        self.click_square(0)
        self.press(self.Keys.ESCAPE)
        # Each list is one stop of Tab, after the controls.
        for _ in range(20):
            if self.script("return document.activeElement.closest('#across') !== null"):
                break
            self.press(self.Keys.TAB)
        self.assertEqual(self.active(), "1 Across: Striped animal")
        self.press(self.Keys.ARROW_DOWN)
        self.assertEqual(self.active(), "3 Across: Small strummer")
        self.press(self.Keys.TAB)
        self.assertEqual(self.active(), "1 Down: Letter after Yankee")
        self.shift_tab()
        self.assertEqual(self.active(), "3 Across: Small strummer")
        self.press(self.Keys.ENTER)
        self.assertEqual(self.active(), "entry")
        self.assertEqual(self.text("#current-clue"), "3 Across: Small strummer")
        self.assertEqual(self.current(), 15)
        # The list's stop follows the current word.
        self.press(self.Keys.ESCAPE)
        for _ in range(20):
            if self.script("return document.activeElement.closest('#across') !== null"):
                break
            self.press(self.Keys.TAB)
        self.assertEqual(self.active(), "3 Across: Small strummer")
        # Under the grid, a line says the keys.
        keys = self.driver.find_element(self.By.ID, "keys")
        self.assertIn("Tab", keys.text)
        self.assertIn("Backspace", keys.text)
        self.assertGreater(keys.rect["y"], self.driver.find_element(self.By.ID, "grid").rect["y"])

    def test_the_current_square_stays_in_view(self):
        # A short window: Tab to a word of the last row keeps its square in view.
        self.window(1280, 600)
        self.load("full")
        self.click_square(1)  # the first word
        across = len(self.driver.find_elements(self.By.CSS_SELECTOR, "#across li"))
        self.press(*[self.Keys.TAB] * (across - 1))
        self.settled()
        self.assertGreaterEqual(self.current(), 14 * puzzles.COLUMNS)
        self.assertTrue(self.in_view("#grid .cell.current"))
        self.assertTrue(self.script(
            "const r = document.getElementById('current-clue').getBoundingClientRect();"
            "return r.top >= 0"))
        # A phone: a tap on a clue below the grid brings the square into view, with the clue
        # above it.
        self.phone()
        self.load("full")
        self.tap(self.driver.find_element(self.By.CSS_SELECTOR, '[data-square="1"]'))
        self.script("window.scrollTo(0, document.body.scrollHeight)")
        self.settled()
        last = self.driver.find_elements(self.By.CSS_SELECTOR, "#down li")[-1]
        number = last.find_element(self.By.CSS_SELECTOR, ".n").text
        self.tap(last)
        self.settled()
        self.assertEqual(self.active(), "entry")
        self.assertTrue(self.text("#current-clue").startswith(number + " Down: "))
        self.assertTrue(self.in_view("#grid .cell.current"))
        bar = self.script("return document.getElementById('current-clue')"
                          ".getBoundingClientRect().toJSON()")
        square = self.script("return document.querySelector('#grid .cell.current')"
                             ".getBoundingClientRect().toJSON()")
        self.assertGreaterEqual(bar["top"], 0)
        self.assertLessEqual(bar["bottom"], square["top"])
        # The grid's box scrolled sideways to the square, not the page.
        self.assertEqual(self.script("return window.scrollX"), 0)

    def test_with_reduced_motion_the_grid_jumps_to_the_square(self):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-reduced-motion", "value": "reduce"}]})
        self.phone()
        self.load("full")
        self.tap(self.driver.find_element(self.By.CSS_SELECTOR, '[data-square="1"]'))
        # The last word of a row at the right, then the first of the next row at the left:
        # the grid's box is where it ends at once, with no scrolling under way.
        for tabs in (4, 1):
            self.press(*[self.Keys.TAB] * tabs)
            at = self.script("const b = document.getElementById('grid-box');"
                             "return [b.scrollLeft, window.scrollY]")
            self.assertTrue(self.in_view("#grid .cell.current"))
            self.settled()
            self.assertEqual(self.script("const b = document.getElementById('grid-box');"
                                         "return [b.scrollLeft, window.scrollY]"), at)

    # --- what is kept

    def test_a_reload_keeps_what_was_typed(self):
        self.load("small")
        self.click_square(0)
        self.press("ZEX")
        self.button("Check word")
        self.driver.refresh()
        self.wait_ready()
        self.assertEqual(self.word(ZEBRA), "ZEX..")
        self.assertEqual(self.marked("wrong"), [2])
        # Another puzzle's page, in the same storage, keeps its own.
        self.load("hostile", keep=True)
        self.assertEqual(self.squares()[:5], ".....")
        self.load("small", keep=True)
        self.assertEqual(self.word(ZEBRA), "ZEX..")
        self.button("Clear puzzle")
        self.driver.find_element(self.By.ID, "confirm-yes").click()
        self.assertEqual(self.script("return localStorage.length"), 0)
        self.driver.refresh()
        self.wait_ready()
        self.assertEqual(self.word(ZEBRA), ".....")

    def test_twin_puzzles_keep_their_own_letters_and_an_edited_clue_keeps_them(self):
        self.load("small")
        self.click_square(0)
        self.press("ZEX")
        # The same squares and clues with other answers: nothing of the other's letters.
        self.load("twin", keep=True)
        self.assertEqual(self.squares(), EMPTY)
        self.click_square(0)
        self.press("SAB")
        self.button("Check word")
        self.assertEqual(self.marked("wrong"), [])
        self.load("small", keep=True)
        self.assertEqual(self.word(ZEBRA), "ZEX..")
        self.load("twin", keep=True)
        self.assertEqual(self.word(ZEBRA), "SAB..")
        # The small puzzle exported again with a clue edited finds its letters.
        self.load("edited", keep=True)
        self.assertEqual(self.word(ZEBRA), "ZEX..")
        self.assertEqual(self.text("#across li:nth-child(2) .t"), "Hawaiian strummer")

    def test_letters_kept_by_a_page_exported_before_are_found(self):
        self.load("earlier")
        self.click_square(0)
        self.press("ZEX")
        self.button("Check word")
        self.assertEqual(self.script("return Object.keys(localStorage).length"), 1)
        earlier = self.script("return Object.keys(localStorage)[0]")
        self.load("small", keep=True)
        self.assertEqual(self.word(ZEBRA), "ZEX..")
        self.assertEqual(self.marked("wrong"), [2])
        # They moved to the new key.
        self.assertEqual(self.script("return Object.keys(localStorage).length"), 1)
        self.assertNotEqual(self.script("return Object.keys(localStorage)[0]"), earlier)
        self.driver.refresh()
        self.wait_ready()
        self.assertEqual(self.word(ZEBRA), "ZEX..")

    # --- the solver's tools

    def test_autocheck_marks_each_wrong_letter_as_it_is_typed_and_is_remembered(self):
        self.load("small")
        self.click_square(0)
        self.press("ZEX")
        autocheck = self.driver.find_element(self.By.CSS_SELECTOR,
                                             '[data-action="autocheck"]')
        self.assertEqual(autocheck.get_attribute("aria-pressed"), "false")
        autocheck.click()
        self.assertEqual(autocheck.get_attribute("aria-pressed"), "true")
        self.assertEqual(self.marked("wrong"), [2])  # what was there is checked at once
        self.click_square(3)
        self.press("RQ")
        self.assertEqual(self.marked("wrong"), [2, 4])
        self.driver.refresh()
        self.wait_ready()
        self.assertEqual(self.driver.find_element(
            self.By.CSS_SELECTOR, '[data-action="autocheck"]').get_attribute("aria-pressed"),
            "true")
        self.click_square(15)
        self.press("UKQ")
        self.assertEqual(self.marked("wrong"), [2, 4, 17])
        self.action("autocheck")
        self.click_square(16)
        self.press("Q")
        self.assertEqual(self.marked("wrong"), [2, 4, 17])

    def test_pencilled_letters_are_grey_and_kept_as_pencil(self):
        self.load("small")
        self.click_square(0)
        self.press("Z")
        pencil = self.driver.find_element(self.By.CSS_SELECTOR, '[data-action="pencil"]')
        pencil.click()
        self.assertEqual(pencil.get_attribute("aria-pressed"), "true")
        self.press("EB")
        self.assertEqual(self.marked("pencil"), [1, 2])
        colour = ("return getComputedStyle(document.querySelector("
                  "'[data-square=\"%d\"] .letter')).color")
        self.click_square(4)  # the word's highlight away from them
        self.click_square(4)
        self.assertNotEqual(self.script(colour % 1), self.script(colour % 0))
        self.driver.refresh()
        self.wait_ready()
        self.assertEqual(self.marked("pencil"), [1, 2])
        # Written over in ink, a square is no longer pencilled.
        self.click_square(1)
        self.press("E")
        self.assertEqual(self.marked("pencil"), [2])

    def test_the_timer_starts_at_the_first_letter_pauses_and_stops_when_solved(self):
        self.load("small")
        # The page's clock is set by the test: the timer reads performance.now().
        clock = "performance.now = () => %d"
        shown = lambda: self.text("#timer")  # noqa: E731
        self.script(clock % 1000)
        self.click_square(0)
        self.assertEqual(shown(), "0:00")
        # It starts at the first letter, not at the page's start.
        self.script(clock % 61000)
        self.press("Z")
        self.script(clock % 126000)
        self.wait_for(lambda: shown() == "1:05")
        # Pause holds it; Resume goes on from there.
        self.action("pause")
        self.assertEqual(self.text('[data-action="pause"]'), "Resume")
        self.script(clock % 500000)
        self.action("pause")
        self.assertEqual(self.text('[data-action="pause"]'), "Pause")
        self.script(clock % 505000)
        self.wait_for(lambda: shown() == "1:10")
        # A hidden page holds it too.
        self.driver.minimize_window()
        self.assertEqual(self.script("return document.visibilityState"), "hidden")
        self.script(clock % 900000)
        self.driver.maximize_window()
        self.script(clock % 903000)
        self.wait_for(lambda: shown() == "1:13")
        # It is kept with the letters.
        self.driver.refresh()
        self.wait_ready()
        self.assertEqual(shown(), "1:13")
        # Solved, it stops.
        self.script(clock % 1000)
        self.click_square(1)
        self.press("EBRAUKEULXIO")
        self.script(clock % 11000)
        self.press("M")
        self.assertEqual(self.status(), SOLVED)
        self.script(clock % 400000)
        self.driver.refresh()
        self.wait_ready()
        self.assertEqual(shown(), "1:23")

    def test_printing_gives_the_blank_grid_the_solvers_letters_or_the_answers(self):
        self.load("small")
        self.click_square(0)
        self.press("QQQQQ")
        self.assertEqual(self.word(ZEBRA), "QQQQQ")
        clues = ("small", "by Zo\u00eb", "Across", "Down", "Striped animal",
                 "Letter after Yankee", "Small strummer", puzzles.SMALL[2][1])
        controls = ("Check", "Reveal", "Clear", "Print", "Pause", "Pencil", "Keys")
        # The browser's own Print and the Blank button: no letters.
        for what in ("browser", "blank"):
            if what == "blank":
                self.print_as("blank")
            path, text = self.pdf_text(what)
            for shown in clues:
                self.assertIn(shown, text, what)
            for hidden in controls + ("Q",):
                self.assertNotIn(hidden, text, what)
        # The blocks print black: a grayscale picture of the page has dark squares.
        picture = subprocess.run(["pdftoppm", "-gray", "-r", "20", "-f", "1", "-l", "1", path],
                                 capture_output=True, check=True).stdout
        pixels = picture.split(b"\n", 3)[3]
        self.assertGreater(sum(1 for p in pixels if p < 64), 12 * 4)
        # The solver's letters.
        self.print_as("letters")
        _, text = self.pdf_text("letters")
        self.assertEqual(text.count("Q"), 5)
        for hidden in controls:
            self.assertNotIn(hidden, text)
        # The answers, and a line that says so: beside the blank print's capitals, the
        # answers' letters.
        self.print_as("answers")
        _, text = self.pdf_text("answers")
        self.assertNotIn("Q", text)
        self.assertIn("Answers", text)
        capitals = lambda t: sorted(re.findall("[A-Z]", t))  # noqa: E731
        _, blank = self.pdf_text("blank")
        added = capitals(text.replace("Answers", "", 1))
        for c in capitals(blank):
            added.remove(c)
        self.assertEqual(added, capitals(puzzles.SMALL_SQUARES))
        # After printing, the page is as it was.
        self.script("window.dispatchEvent(new Event('afterprint'))")
        _, text = self.pdf_text("after")
        self.assertNotIn("Answers", text)
        self.assertEqual(self.word(ZEBRA), "QQQQQ")

    # --- the page for a test, the word bank and the lengths

    def test_a_page_without_answers_checks_nothing_and_says_so(self):
        self.load("test")
        labels = self.labels()
        for gone in ("Check letter", "Check word", "Check puzzle", "Reveal letter",
                     "Reveal word", "Reveal puzzle", "Clear wrong letters", "Autocheck",
                     "Print the answers"):
            self.assertNotIn(gone, labels)
        for kept in ("Clear word", "Clear puzzle", "Print my letters", "Pencil", "Pause"):
            self.assertIn(kept, labels)
        self.assertEqual(self.text("#no-check"), "This page checks nothing: it holds no answers.")
        self.assertEqual(self.script("return document.getElementById('puzzle-answers')"), None)
        # Wrong letters or right, no solved message: a full grid is only filled.
        self.click_square(0)
        self.press("ZEBRAUKEULXIOQ")
        self.assertEqual(self.status(), "Every square is filled.")
        self.print_as("letters")
        _, text = self.pdf_text("test-letters")
        self.assertEqual(text.count("Q"), 1)
        # Escape leaves the grid for its first control.
        self.click_square(0)
        self.press(self.Keys.ESCAPE)
        self.assertEqual(self.active(), "Clear word")

    def test_the_word_bank_and_the_lengths(self):
        self.load("bank")
        self.assertEqual(self.text("#across li .t"), "Striped animal (5)")
        self.click_square(4)
        self.click_square(4)
        self.assertEqual(self.text("#current-clue"), "2 Down: " + puzzles.SMALL[2][1] + " (5)")
        self.assertEqual(self.text("#bank-heading"), "Word bank")
        self.assertEqual([li.text for li in self.driver.find_elements(
            self.By.CSS_SELECTOR, "#bank li")], ["AXIOM", "UKE", "ZEBRA", "ZULU"])
        bank = self.driver.find_element(self.By.ID, "bank").rect
        down = self.driver.find_element(self.By.ID, "down").rect
        self.assertGreaterEqual(bank["y"], down["y"] + down["height"])
        _, text = self.pdf_text("bank")
        self.assertIn("Word bank", text)
        self.assertIn("ZEBRA", text)

    # --- text

    def test_a_hostile_clue_runs_nothing_and_shows_as_text(self):
        from selenium.common.exceptions import NoAlertPresentException

        self.load("hostile")
        with self.assertRaises(NoAlertPresentException):
            self.driver.switch_to.alert.text
        self.assertEqual(self.script("return document.images.length"), 0)
        self.assertEqual(self.text("#across li .t"), puzzles.HOSTILE_CLUE)
        self.assertEqual(self.text("#current-clue"), "1 Across: " + puzzles.HOSTILE_CLUE)

    def test_the_texts_are_the_characters_typed(self):
        self.load("small")
        self.assertEqual(self.driver.title, "small")
        self.assertEqual(self.text(".byline"), "by Zo\u00eb")
        self.assertEqual(self.text("#down li:nth-child(2) .t"), puzzles.SMALL[2][1])
        # Bytes the code page leaves undefined, a NUL and other controls show as the
        # replacement character, and the clue goes on after them.
        self.load("odd")
        self.assertEqual(self.text("#across li .t"), "Odd \ufffd\ufffd\ufffd\ufffd\ufffd bytes")
        self.assertEqual(self.text("#down li .t"), "Cut\ufffdshort? \ufffdnever")

    # --- layout and looks

    def layout(self):
        return self.script("""
            const box = s => document.querySelector(s).getBoundingClientRect().toJSON();
            const view = document.documentElement.clientWidth;
            const gridBox = document.getElementById('grid-box');
            const wider = Array.from(document.querySelectorAll('body *')).filter(e => {
                const r = e.getBoundingClientRect();
                return r.width > 0 && !gridBox.contains(e) &&
                       (r.left < -0.5 || r.right > view + 0.5);
            }).map(e => e.tagName + '#' + e.id + '.' + e.className);
            const cell = i => box('[data-square="' + i + '"]');
            return {grid: box('#grid'), gridBox: box('#grid-box'), across: box('#across'),
                    down: box('#down'), cells: [cell(0), cell(19), cell(20)],
                    boxScroll: [gridBox.scrollWidth, gridBox.clientWidth],
                    view: view, scroll: document.documentElement.scrollWidth, wider: wider};""")

    def test_the_layout_fits_a_phone_and_a_wide_screen(self):
        self.phone()
        self.load("full")
        narrow = self.layout()
        self.assertEqual(narrow["view"], 360)
        self.assertEqual(narrow["wider"], [])
        self.assertLessEqual(narrow["scroll"], 360)
        self.assertLessEqual(narrow["gridBox"]["right"], 360)
        self.assertGreaterEqual(narrow["across"]["top"], narrow["gridBox"]["bottom"])
        self.assertGreaterEqual(narrow["down"]["top"], narrow["gridBox"]["bottom"])
        # The grid has the rectangle's 20 columns of squares of at least 28 pixels; its box
        # scrolls sideways.
        first, last, second_row = narrow["cells"]
        self.assertEqual(first["top"], last["top"])
        self.assertGreater(second_row["top"], last["top"])
        self.assertGreaterEqual(first["width"], 28)
        self.assertGreaterEqual(first["height"], 28)
        self.assertGreater(narrow["boxScroll"][0], narrow["boxScroll"][1])
        # Numbers are 9 pixels or more and clear of the letters, two digits too.
        self.tap(self.driver.find_element(self.By.CSS_SELECTOR, '[data-square="1"]'))
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "W" * 60})
        boxes = self.script("""
            const text = e => { const r = document.createRange(); r.selectNodeContents(e);
                                return r.getBoundingClientRect().toJSON(); };
            return Array.from(document.querySelectorAll('#grid .cell')).filter(
                c => c.querySelector('.num') && c.querySelector('.letter').textContent).map(
                c => ({num: text(c.querySelector('.num')), letter: text(c.querySelector('.letter')),
                       digits: c.querySelector('.num').textContent.length,
                       size: parseFloat(getComputedStyle(c.querySelector('.num')).fontSize)}));""")
        self.assertTrue(any(b["digits"] == 2 for b in boxes), boxes)
        for b in boxes:
            self.assertGreaterEqual(b["size"], 9)
            n, letter = b["num"], b["letter"]
            apart = (n["bottom"] <= letter["top"] or letter["bottom"] <= n["top"] or
                     n["right"] <= letter["left"] or letter["right"] <= n["left"])
            self.assertTrue(apart, b)
        # On its side, the phone keeps the page as wide as the view and the square in sight.
        self.phone(740, 360)
        self.load("full")
        turned = self.layout()
        self.assertEqual(turned["wider"], [])
        self.assertLessEqual(turned["scroll"], 740)
        self.tap(self.driver.find_element(self.By.CSS_SELECTOR, '[data-square="1"]'))
        self.press(*[self.Keys.TAB] * 60)
        self.settled()
        self.assertTrue(self.in_view("#grid .cell.current"))
        self.window(1920, 1080)
        self.load("full")
        wide = self.layout()
        self.assertEqual(wide["wider"], [])
        # The clues stand beside the grid.
        self.assertGreaterEqual(wide["across"]["left"], wide["grid"]["right"])
        self.assertLess(wide["across"]["top"], wide["grid"]["bottom"])

    def colours(self, states):
        """The computed colours of a numbered square in each state (its classes), drawn by the
        page's own styles on a copy of the square: the square, its letter and number, and its
        marks."""
        return self.script("""
            const grid = document.getElementById('grid');
            const model = document.querySelector('#grid [data-square="0"]');
            return arguments[0].map(classes => {
                const cell = model.cloneNode(true);
                cell.className = 'cell ' + classes;
                cell.querySelector('.letter').textContent = 'W';
                grid.appendChild(cell);
                const style = getComputedStyle(cell);
                const shown = {
                    square: style.backgroundColor,
                    outline: style.outlineStyle === 'none' ? null : style.outlineColor,
                    outlineWidth: parseFloat(style.outlineWidth),
                    letter: getComputedStyle(cell.querySelector('.letter')).color,
                    number: getComputedStyle(cell.querySelector('.num')).color,
                    slash: getComputedStyle(cell, '::after').borderLeftColor,
                    corner: getComputedStyle(cell, '::before').borderTopColor};
                cell.remove();
                return shown;
            });""", states)

    def test_the_contrast_of_every_text_and_mark(self):
        self.load("small")
        self.click_square(0)
        self.script("document.activeElement.blur()")
        states = [b + m for b in ("", "word ", "word current ") for m in
                  ("", "wrong", "revealed", "pencil")]
        shown = dict(zip(states, self.colours(states)))
        white = rgb(shown[""]["square"])
        word = rgb(shown["word "]["square"])
        current = rgb(shown["word current "]["square"])
        self.assertEqual(white, (255, 255, 255))
        # The word's highlight against the white squares (non-text).
        self.assertGreaterEqual(contrast(word, white), 3)
        # The current square against the word: 3:1 itself, or a 3:1 outline kept without
        # the focus.
        outline = shown["word current "]["outline"]
        if contrast(current, word) < 3:
            self.assertIsNotNone(outline)
            self.assertGreaterEqual(shown["word current "]["outlineWidth"], 2)
            self.assertGreaterEqual(contrast(rgb(outline), word), 3)
            self.assertGreaterEqual(contrast(rgb(outline), current), 3)
        # Every letter, number and mark against its square.
        for state, colours in shown.items():
            square = rgb(colours["square"])
            for part in ("letter", "number") + (
                    ("slash",) if "wrong" in state else ("corner",) if "revealed" in state
                    else ()):
                with self.subTest(state=state, part=part):
                    self.assertGreaterEqual(contrast(rgb(colours[part]), square), 4.5)
        # Marks and pencil differ from a plain letter on white.
        for mark in ("wrong", "revealed", "pencil"):
            self.assertNotEqual(shown[mark]["letter"], shown[""]["letter"], mark)
        # The page's texts against what they stand on.
        pairs = self.script("""
            const colour = (e, p) => getComputedStyle(e)[p];
            const back = e => { for (; e; e = e.parentElement) {
                const c = getComputedStyle(e).backgroundColor;
                if (c !== 'rgba(0, 0, 0, 0)') return c; } return 'rgb(255, 255, 255)'; };
            const status = document.getElementById('status');
            status.textContent = 'Solved! Every square is right.';
            status.className = 'solved';
            const out = [];
            for (const e of document.querySelectorAll(
                     'h1, .byline, #timer, #current-clue, #keys, button, .label, #status, h2,' +
                     '#clues li .n, #clues li .t')) {
                out.push([e.tagName + '#' + e.id + '.' + e.className + ' ' + e.textContent,
                          colour(e, 'color'), back(e)]);
            }
            status.textContent = '';
            status.className = '';
            return out;""")
        self.assertTrue(any("Solved" in name for name, _, _ in pairs))
        self.assertTrue(any("active" in name or "Striped" in name for name, _, _ in pairs))
        for name, fore, back in pairs:
            with self.subTest(name=name):
                self.assertGreaterEqual(contrast(rgb(fore), rgb(back)), 4.5)

    def pixel(self, path, x, y):
        """The colour of a pixel of a PNG file, by ImageMagick."""
        out = subprocess.run(["convert", path, "-format", "%%[pixel:p{%d,%d}]" % (x, y),
                              "info:"], capture_output=True, text=True, check=True).stdout
        return tuple(int(float(v)) for v in re.findall(r"[\d.]+", out)[:3])

    def test_high_contrast_keeps_the_grid_its_highlights_and_marks(self):
        self.window(1280, 900)
        self.load("small")
        self.click_square(0)
        self.press("ZEX")
        self.button("Check word")
        self.button("Reveal letter")  # the current square, 3, becomes E... revealed R
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "forced-colors", "value": "active"}]})
        self.assertTrue(self.script("return matchMedia('(forced-colors: active)').matches"))
        system = self.script("""
            const probe = document.createElement('div');
            document.body.appendChild(probe);
            const of = c => { probe.style.color = c; return getComputedStyle(probe).color; };
            const out = {canvas: of('Canvas'), text: of('CanvasText'), highlight: of('Highlight')};
            probe.remove();
            return out;""")
        cell = lambda i, p="backgroundColor", pseudo=None: self.script(  # noqa: E731
            "return getComputedStyle(document.querySelector('[data-square=\"%d\"]'), "
            "arguments[1])[arguments[0]]" % i, p, pseudo)
        # Blocks and the lines between squares stand out from the squares.
        self.assertEqual(cell(6), system["text"])
        self.assertEqual(cell(5), system["canvas"])
        self.assertEqual(self.script(
            "return getComputedStyle(document.getElementById('grid')).backgroundColor"),
            system["text"])
        # The word by a border of the highlight colour, the current square filled with it.
        self.assertEqual(cell(1, "outlineStyle"), "solid")
        self.assertEqual(cell(1, "outlineColor"), system["highlight"])
        self.assertEqual(cell(3), system["highlight"])
        # The wrong letter's stroke and the revealed corner in the text's colour.
        self.assertEqual(cell(2, "borderLeftColor", "::after"), system["text"])
        self.assertNotEqual(cell(2, "borderLeftWidth", "::after"), "0px")
        self.assertEqual(cell(3, "borderTopColor", "::before"), cell(3, "color"))
        self.assertNotEqual(cell(3, "color"), cell(3))
        # And on the screen: a block's middle, a square's, the word's border and the stroke.
        path = os.path.join(self.folder.name, "forced.png")
        with open(path, "wb") as out:
            out.write(base64.b64decode(self.driver.execute_cdp_cmd(
                "Page.captureScreenshot", {"format": "png"})["data"]))
        box = lambda i: self.script(  # noqa: E731
            "return document.querySelector('[data-square=\"%d\"]')"
            ".getBoundingClientRect().toJSON()" % i)
        middle = lambda i: self.pixel(path, int(box(i)["x"] + box(i)["width"] / 2),  # noqa: E731
                                      int(box(i)["y"] + box(i)["height"] * 0.3))
        canvas, text = rgb(system["canvas"]), rgb(system["text"])
        self.assertEqual(middle(6), text)
        self.assertEqual(middle(10), canvas)
        edge = self.pixel(path, int(box(1)["x"] + 3), int(box(1)["y"] + box(1)["height"] / 2))
        self.assertEqual(edge, rgb(system["highlight"], canvas))
        stroke = box(2)
        x, y = int(stroke["x"] + stroke["width"] * 0.15), int(stroke["y"] + stroke["height"] * 0.85)
        self.assertIn(text, [self.pixel(path, x + dx, y) for dx in range(-3, 4)])

    # --- screen readers

    def test_the_accessibility_tree_names_the_squares_and_controls(self):
        self.load("small")
        self.click_square(0)
        self.press("Z")
        self.driver.execute_cdp_cmd("Accessibility.enable", {})
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]

        def named(role):
            return [n.get("name", {}).get("value", "") for n in nodes
                    if n.get("role", {}).get("value") == role and not n.get("ignored")]

        self.assertEqual(named("grid"), ["Puzzle grid, 5 rows by 5 columns"])
        cells = named("gridcell")
        self.assertEqual(len(cells), 25)
        self.assertEqual(cells[0], "1 Across, letter 1 of 5; 1 Down, letter 1 of 4; "
                                   "row 1, column 1; Z")
        self.assertEqual(cells[4], "1 Across, letter 5 of 5; 2 Down, letter 1 of 5; "
                                   "row 1, column 5; empty")
        self.assertEqual(cells[17], "3 Across, letter 3 of 3; row 4, column 3; empty")
        self.assertEqual(cells[6], "black square; row 2, column 2")
        self.assertEqual(len(named("row")), 5)
        # The input says where the cursor is, the current direction first.
        self.assertIn("1 Across, letter 2 of 5; row 1, column 2; empty", named("textbox"))
        self.click_square(0)
        self.click_square(0)
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        self.assertIn("1 Down, letter 1 of 4; 1 Across, letter 1 of 5; row 1, column 1; Z",
                      named("textbox"))
        for label in ("Check letter", "Check word", "Check puzzle", "Reveal letter",
                      "Reveal word", "Reveal puzzle", "Clear word", "Clear wrong letters",
                      "Clear puzzle", "Print the blank puzzle", "Print my letters",
                      "Print the answers", "Pause", "Pencil", "Autocheck"):
            self.assertIn(label, named("button"))
        self.assertEqual(named("timer"), ["Time taken"])
        self.assertEqual(named("listbox"), ["Across", "Down"])
        self.assertIn("3 Across: Small strummer", named("option"))
        self.driver.execute_cdp_cmd("Accessibility.disable", {})

    def test_the_live_region_says_each_word_once_and_each_result(self):
        self.load("small")
        self.script("""
            window.said = [];
            const region = document.getElementById('announce');
            new MutationObserver(() => window.said.push(region.textContent)).observe(
                region, {childList: true, characterData: true, subtree: true});""")
        said = lambda: self.script("return window.said")  # noqa: E731
        self.click_square(0)
        self.assertEqual(said(), ["1 Across, 5 letters: Striped animal"])
        self.press("ZEBR")
        self.assertEqual(len(said()), 1)  # no update within the word
        self.press("A")
        self.assertEqual(said()[1:], ["3 Across, 3 letters: Small strummer"])
        self.press("UK")
        self.assertEqual(len(said()), 2)
        # A square of the same word says nothing; turning to the other word does.
        self.click_square(16)
        self.click_square(16)
        self.assertEqual(len(said()), 2)
        self.assertEqual(self.script(
            "return document.getElementById('announce').getAttribute('aria-live')"), "polite")
        # Results go to the status, which is itself a live region; it clears when it no longer
        # holds.
        self.assertEqual(self.script(
            "return document.getElementById('status').getAttribute('role')"), "status")
        self.click_square(0)
        self.click_square(0)
        self.press("ZXL")
        self.button("Check puzzle")
        self.assertEqual(self.status(), "1 wrong letter in the puzzle, marked.")
        self.click_square(5)
        self.button("Reveal word")
        self.assertEqual(self.status(), "Revealed 1 letter of the word.")
        self.click_square(17)
        self.press("E")
        self.assertEqual(self.status(), "")
        self.button("Clear word")
        self.assertEqual(self.status(), "Cleared the word.")

    def test_nothing_is_fetched_and_nothing_fails(self):
        self.requests()
        self.driver.get_log("browser")
        for name in ("small", "hostile", "full", "test", "bank", "odd"):
            self.driver.get(self.url(name))
            self.wait_ready()
            self.click_square(self.full_squares.index("A") if name == "full" else 0)
            self.press("AB")
            self.button("Clear puzzle")
            self.driver.find_element(self.By.ID, "confirm-yes").click()
            if name != "test":
                self.button("Check puzzle")
            urls = self.requests()
            # The log holds the page's own request, and nothing else.
            self.assertIn(self.url(name), urls)
            self.assertEqual([url for url in urls if url != self.url(name)], [], name)
            errors = [e["message"] for e in self.driver.get_log("browser")
                      if e["level"] == "SEVERE"]
            self.assertEqual(errors, [], name)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    if browser.CHROMIUM is None:
        print("skipped: Chromium is not installed")
        sys.exit(77)
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:])
