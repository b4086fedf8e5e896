"""The exported web page in a real browser: solving, navigation, a phone's keyboard, the kept
letters, escaping, layout, the accessibility tree, printing and the network.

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
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
import puzzles  # noqa: E402

PROGRAM = None
SOLVED = "Solved! Every square is right."
EMPTY = re.sub("[A-Z]", ".", puzzles.SMALL_SQUARES)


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
        for name, words, designer in (
            ("small", puzzles.SMALL, puzzles.SMALL_DESIGNER),
            ("hostile", puzzles.HOSTILE, ""),
            ("full", full_words, "A designer"),
        ):
            puzzle = os.path.join(cls.folder.name, name + ".tgp")
            puzzles.write_puzzle(puzzle, words, designer)
            page = os.path.join(cls.folder.name, name + ".html")
            browser.export(PROGRAM, puzzle, page)
            cls.pages[name] = page
        cls.driver = browser.start()

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.folder.cleanup()

    def setUp(self):
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})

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
        from selenium.webdriver.support.ui import WebDriverWait

        WebDriverWait(self.driver, 10).until(lambda d: d.execute_script(
            "return performance.getEntriesByName('tessagram-ready').length > 0"))

    def squares(self):
        """The grid as shown: a square's letter, "." for an empty one, "#" for a block."""
        return self.driver.execute_script(
            "return Array.from(document.querySelectorAll('#grid .cell')).map(c =>"
            " c.classList.contains('block') ? '#' :"
            " (c.querySelector('.letter').textContent || '.')).join('')")

    def marked(self, mark):
        return self.driver.execute_script(
            "return Array.from(document.querySelectorAll('#grid .cell'))"
            ".map((c, i) => c.classList.contains(arguments[0]) ? i : -1).filter(i => i >= 0)",
            mark)

    def current(self):
        return self.driver.execute_script(
            "const c = document.querySelector('#grid .cell.current');"
            "return c ? Number(c.dataset.square) : -1")

    def text(self, selector):
        return self.driver.find_element(self.By.CSS_SELECTOR, selector).text

    def active(self):
        return self.driver.execute_script(
            "const a = document.activeElement;"
            "return a.id || a.getAttribute('aria-label') || a.tagName")

    def click_square(self, i):
        self.driver.find_element(self.By.CSS_SELECTOR, '#grid [data-square="%d"]' % i).click()

    def click_clue(self, direction, number):
        self.driver.find_element(
            self.By.XPATH,
            '//ol[@id="%s"]/li[span[@class="n" and text()="%d"]]' % (direction, number)).click()

    def press(self, *keys):
        self.ActionChains(self.driver).send_keys(*keys).perform()

    def shift_tab(self):
        self.ActionChains(self.driver).key_down(self.Keys.SHIFT).send_keys(
            self.Keys.TAB).key_up(self.Keys.SHIFT).perform()

    def button(self, label):
        self.driver.find_element(self.By.CSS_SELECTOR,
                                 'button[aria-label="%s"]' % label).click()

    def requests(self):
        """The addresses the browser requested since the last call, from its log."""
        urls = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                urls.append(message["params"]["request"]["url"])
        return urls

    # --- the tests

    def test_typing_every_answer_shows_the_solved_message(self):
        self.load("small")
        self.assertEqual(self.squares(), EMPTY)
        self.click_square(0)
        self.press("zebra")  # small letters go in as capitals
        self.assertEqual(self.squares()[:5], "ZEBRA")
        self.assertEqual(self.current(), 4)  # the cursor stays in the word
        self.click_square(0)
        self.click_square(0)  # again: the Down word
        self.press("ZULU")
        self.click_square(4)
        self.press("AXIOM")
        self.click_square(15)
        self.click_square(15)
        self.press("UK")
        self.assertEqual(self.text("#status"), "")
        self.press("E")
        self.assertEqual(self.squares(), puzzles.SMALL_SQUARES)
        self.assertEqual(self.text("#status"), SOLVED)

    def test_typing_as_a_phone_does_fills_the_squares(self):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 360, "height": 740, "deviceScaleFactor": 2, "mobile": True})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                    {"enabled": True, "maxTouchPoints": 5})
        self.load("small")
        entry = self.driver.find_element(self.By.ID, "entry")
        self.assertEqual(entry.get_attribute("inputmode"), "text")
        self.assertEqual(entry.get_attribute("autocapitalize"), "characters")
        # A tap on the first square: the input takes the focus, and a phone brings up its
        # keyboard.
        box = self.driver.execute_script(
            "const r = document.querySelector('[data-square=\"0\"]').getBoundingClientRect();"
            "return [r.x + r.width / 2, r.y + r.height / 2]")
        point = [{"x": box[0], "y": box[1]}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchStart", "touchPoints": point})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchEnd", "touchPoints": []})
        self.assertEqual(self.active(), "entry")
        # The keyboard's text arrives as input, a letter at a time or several at once.
        for letter in "ze":
            self.driver.execute_cdp_cmd("Input.insertText", {"text": letter})
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "BRA"})
        self.assertEqual(self.squares()[:5], "ZEBRA")
        self.assertEqual(self.current(), 4)
        # A phone's Backspace deletes in the input, without a usable key.
        self.driver.execute_script("document.execCommand('delete')")
        self.assertEqual((self.squares()[:5], self.current()), ("ZEBR.", 3))

    def test_check_marks_wrong_letters_and_reveal_puts_the_right_ones(self):
        self.load("small")
        self.click_square(0)
        self.press("ZEXRA")
        self.button("Check word")
        self.assertEqual(self.marked("wrong"), [2])
        self.assertEqual(self.text("#status"), "1 wrong letter in the word, marked.")
        # Backspace clears R and moves back to the marked X; typing over it takes the mark away.
        self.click_square(3)
        self.press(self.Keys.BACKSPACE)
        self.assertEqual((self.squares()[:5], self.current()), ("ZEX.A", 2))
        self.assertEqual(self.marked("wrong"), [2])
        self.press("X")
        self.assertEqual(self.marked("wrong"), [])
        self.button("Check word")
        self.assertEqual(self.marked("wrong"), [2])
        self.click_square(2)
        self.button("Reveal letter")
        self.assertEqual(self.squares()[:5], "ZEB.A")
        self.assertEqual(self.marked("wrong"), [])
        self.assertEqual(self.marked("revealed"), [2])
        # A revealed square keeps its letter and its mark.
        self.click_square(2)
        self.press("Q")
        self.assertEqual(self.squares()[:5], "ZEB.A")
        self.assertEqual(self.marked("revealed"), [2])

        # The whole puzzle: only the wrong letters are marked, not the empty squares.
        self.click_square(5)  # ZULU's second letter
        self.press("XL")
        self.button("Check puzzle")
        self.assertEqual(self.marked("wrong"), [5])
        self.assertEqual(self.text("#status"), "1 wrong letter in the puzzle, marked.")
        self.button("Reveal word")
        self.assertEqual([self.squares()[i] for i in (0, 5, 10, 15)], list("ZULU"))
        self.assertEqual(self.marked("revealed"), [2, 5, 15])
        self.assertEqual(self.marked("wrong"), [])
        self.button("Clear word")
        self.assertEqual([self.squares()[i] for i in (0, 5, 10, 15)], list("...."))
        self.assertEqual(self.marked("revealed"), [2])
        self.button("Reveal puzzle")
        self.assertEqual(self.squares(), puzzles.SMALL_SQUARES)
        self.assertEqual(self.text("#status"), SOLVED)
        self.button("Clear puzzle")
        self.assertEqual(self.squares(), EMPTY)
        self.assertEqual(self.marked("revealed"), [])
        self.assertEqual(self.text("#status"), "")

    def test_arrows_tab_squares_and_clues_select_the_right_word(self):
        self.load("small")
        self.click_square(0)
        self.assertEqual(self.text("#current-clue"), "1 Across: Striped animal")
        self.assertEqual(self.marked("word"), [0, 1, 2, 3, 4])
        self.press(self.Keys.ARROW_RIGHT)
        self.assertEqual(self.current(), 1)
        # Down from E: the blocks are passed over to K, which has only an Across word.
        self.press(self.Keys.ARROW_DOWN)
        self.assertEqual(self.current(), 16)
        self.assertEqual(self.text("#current-clue"), "3 Across: Small strummer")
        self.press(self.Keys.ARROW_LEFT, self.Keys.ARROW_UP)
        self.assertEqual(self.current(), 10)
        self.assertEqual(self.text("#current-clue"), "1 Down: Letter after Yankee")
        self.assertEqual(self.marked("word"), [0, 5, 10, 15])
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
        self.assertEqual(self.active(), "Check word")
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
        self.assertEqual(self.active(), "Check word")

    def test_backspace_clears_and_moves_back(self):
        self.load("small")
        self.click_square(0)
        self.press("ZEB")
        self.assertEqual(self.current(), 3)
        self.press(self.Keys.BACKSPACE)  # an empty square: back, and clear B
        self.assertEqual((self.squares()[:5], self.current()), ("ZE...", 2))
        self.press(self.Keys.BACKSPACE)  # back over E, cleared
        self.assertEqual((self.squares()[:5], self.current()), ("Z....", 1))
        self.click_square(0)
        self.press(self.Keys.BACKSPACE)  # the first square: cleared, the cursor stays
        self.assertEqual((self.squares()[:5], self.current()), (".....", 0))

    def test_a_reload_keeps_what_was_typed(self):
        self.load("small")
        self.click_square(0)
        self.press("ZEX")
        self.button("Check word")
        self.driver.refresh()
        self.wait_ready()
        self.assertEqual(self.squares()[:5], "ZEX..")
        self.assertEqual(self.marked("wrong"), [2])
        # Another puzzle's page, in the same storage, keeps its own.
        self.load("hostile", keep=True)
        self.assertEqual(self.squares()[:5], ".....")
        self.load("small", keep=True)
        self.assertEqual(self.squares()[:5], "ZEX..")
        self.button("Clear puzzle")
        self.assertEqual(self.driver.execute_script("return localStorage.length"), 0)
        self.driver.refresh()
        self.wait_ready()
        self.assertEqual(self.squares()[:5], ".....")

    def test_a_hostile_clue_runs_nothing_and_shows_as_text(self):
        from selenium.common.exceptions import NoAlertPresentException

        self.load("hostile")
        with self.assertRaises(NoAlertPresentException):
            self.driver.switch_to.alert.text
        self.assertEqual(self.driver.execute_script("return document.images.length"), 0)
        self.assertEqual(self.text("#across li .t"), puzzles.HOSTILE_CLUE)
        self.assertEqual(self.text("#current-clue"), "1 Across: " + puzzles.HOSTILE_CLUE)

    def test_the_texts_are_the_characters_typed(self):
        self.load("small")
        self.assertEqual(self.driver.title, "small")
        self.assertEqual(self.text(".byline"), "by Zo\u00eb")
        self.assertEqual(self.text("#down li:nth-child(2) .t"), puzzles.SMALL[2][1])

    def layout(self):
        return self.driver.execute_script("""
            const box = s => document.querySelector(s).getBoundingClientRect();
            const view = document.documentElement.clientWidth;
            const wider = Array.from(document.querySelectorAll('body *')).filter(e => {
                const r = e.getBoundingClientRect();
                return r.width > 0 && (r.left < -0.5 || r.right > view + 0.5);
            }).map(e => e.tagName + '#' + e.id + '.' + e.className);
            const cell = i => box('[data-square="' + i + '"]').top;
            return {grid: box('#grid'), across: box('#across'), down: box('#down'),
                    rows: [cell(0), cell(19), cell(20)],
                    view: view, scroll: document.documentElement.scrollWidth, wider: wider};""")

    def test_the_layout_fits_a_phone_and_a_wide_screen(self):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 360, "height": 740, "deviceScaleFactor": 2, "mobile": True})
        self.load("full")
        narrow = self.layout()
        self.assertEqual(narrow["view"], 360)
        self.assertEqual(narrow["wider"], [])
        self.assertLessEqual(narrow["scroll"], 360)
        self.assertGreaterEqual(narrow["across"]["top"], narrow["grid"]["bottom"])
        self.assertGreaterEqual(narrow["down"]["top"], narrow["grid"]["bottom"])
        # The grid has the rectangle's 20 columns.
        self.assertEqual(narrow["rows"][0], narrow["rows"][1])
        self.assertGreater(narrow["rows"][2], narrow["rows"][1])
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 1920, "height": 1080, "deviceScaleFactor": 1, "mobile": False})
        self.load("full")
        wide = self.layout()
        self.assertEqual(wide["wider"], [])
        # The clues stand beside the grid.
        self.assertGreaterEqual(wide["across"]["left"], wide["grid"]["right"])
        self.assertLess(wide["across"]["top"], wide["grid"]["bottom"])

    def test_the_accessibility_tree_names_the_squares(self):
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
        # The input says where the cursor is.
        self.assertIn("1 Across, letter 2 of 5; row 1, column 2; empty", named("textbox"))
        for label in ("Check word", "Check puzzle", "Reveal letter", "Reveal word",
                      "Reveal puzzle", "Clear word", "Clear puzzle", "Print"):
            self.assertIn(label, named("button"))
        self.driver.execute_cdp_cmd("Accessibility.disable", {})

    def test_printing_gives_the_blank_grid_and_the_clues(self):
        self.load("small")
        self.click_square(0)
        self.press("QQQQQ")
        self.assertEqual(self.squares()[:5], "QQQQQ")
        pdf = base64.b64decode(
            self.driver.execute_cdp_cmd("Page.printToPDF", {"printBackground": False})["data"])
        path = os.path.join(self.folder.name, "printed.pdf")
        with open(path, "wb") as out:
            out.write(pdf)
        text = subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True,
                              text=True, check=True).stdout
        for shown in ("small", "by Zo\u00eb", "Across", "Down", "Striped animal",
                      "Letter after Yankee", "Small strummer", puzzles.SMALL[2][1]):
            self.assertIn(shown, text)
        for hidden in ("Check", "Reveal", "Clear", "Print", "Q"):
            self.assertNotIn(hidden, text)
        # The blocks print black: a grayscale picture of the page has dark squares.
        picture = subprocess.run(["pdftoppm", "-gray", "-r", "20", "-f", "1", "-l", "1", path],
                                 capture_output=True, check=True).stdout
        pixels = picture.split(b"\n", 3)[3]
        dark = sum(1 for p in pixels if p < 64)
        self.assertGreater(dark, 12 * 4)

    def test_nothing_is_fetched_and_nothing_fails(self):
        self.requests()
        self.driver.get_log("browser")
        for name in ("small", "hostile", "full"):
            self.driver.get(self.url(name))
            self.wait_ready()
            self.click_square(self.full_squares.index("A") if name == "full" else 0)
            self.press("AB")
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
