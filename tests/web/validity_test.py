"""The exported web pages are valid HTML: Debian's tidy finds no error in them (its warnings
about HTML5 attributes such as inputmode are allowed).

    validity_test.py PROGRAM
"""
import os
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


class Validity(unittest.TestCase):
    def test_tidy_finds_no_error(self):
        full, _ = puzzles.full_puzzle()
        with tempfile.TemporaryDirectory(prefix="tessagram-tidy-") as folder:
            for name, words, options in (
                ("small", puzzles.SMALL, []), ("hostile", puzzles.HOSTILE, []),
                ("full", full, []), ("test", full, ["--no-reveal", "--word-bank", "--lengths"]),
                ("bank", puzzles.SMALL, ["--word-bank"])):
                puzzle = os.path.join(folder, name + ".tgp")
                puzzles.write_puzzle(puzzle, words, "Zo\u00eb <b>")
                page = os.path.join(folder, name + ".html")
                browser.export(PROGRAM, puzzle, page, options)
                done = subprocess.run(["tidy", "-e", "-q", page], capture_output=True,
                                      text=True)
                report = done.stdout + done.stderr
                self.assertNotIn("Error:", report, name)
                # tidy ends with 2 for errors, 1 for warnings only.
                self.assertIn(done.returncode, (0, 1), report)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    PROGRAM = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:])
