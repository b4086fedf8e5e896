"""Puzzle files for the web page's tests and benchmark, written as the program saves them.

A puzzle is a list of words (answer, clue, first square counted from 1 row by row in the
20 by 15 grid, across or down) and a designer; write_puzzle() lays out the 84-byte records.
"""
import struct

COLUMNS = 20
ROWS = 15


def _record(number, across, word, clue, start):
    """A clue is text, or bytes as they stand in the file."""
    word = word.encode("cp1252")[:20].ljust(20, b" ")
    clue = (clue if isinstance(clue, bytes) else clue.encode("cp1252"))[:50].ljust(50, b" ")
    return struct.pack("<hh8s20s50sh", number, -1 if across else 0, b"\0" * 8, word, clue, start)


def write_puzzle(path, words, designer=""):
    """Writes the words and the designer as a puzzle file."""
    data = b"".join(
        _record(n + 1, across, word, clue, start)
        for n, (word, clue, start, across) in enumerate(words)
    )
    data += _record(1944, False, "", designer, -1944)
    with open(path, "wb") as out:
        out.write(data)


# The small puzzle, from square 1 (its rectangle is 5 by 5):
#   Z E B R A     1 Across ZEBRA, 1 Down ZULU, 2 Down AXIOM, 3 Across UKE.
#   U . . . X
#   L . . . I
#   U K E . O
#   . . . . M
SMALL = [
    ("ZEBRA", "Striped animal", 1, True),
    ("ZULU", "Letter after Yankee", 1, False),
    ("AXIOM", "\u201cSelf-evident\u201d truth \u2013 \u20ac0", 5, False),
    ("UKE", "Small strummer", 61, True),
]
SMALL_DESIGNER = "Zo\u00eb"
# The answers by square of the 5 by 5 rectangle, row by row; "#" for a block.
SMALL_SQUARES = "ZEBRAU###XL###IUKE#O####M"

# The small puzzle's twin: the same squares and clues, other answers.
#   S A B L E
#   O . . . V
#   D . . . E
#   A P E . N
#   . . . . T
TWIN = [(word, clue, start, across) for word, (_, clue, start, across) in
        zip(("SABLE", "SODA", "EVENT", "APE"), SMALL)]
# The small puzzle with one clue edited.
EDITED = SMALL[:3] + [("UKE", "Hawaiian strummer", 61, True)]

HOSTILE_CLUE = "</script><img src=x onerror=alert(1)>"
HOSTILE = [("ZEBRA", HOSTILE_CLUE, 1, True), ("ZULU", "Letter after Yankee", 1, False)]


def full_puzzle():
    """The biggest puzzle: 149 words on the whole grid, each with a clue of 50 characters.

    Blocks on every fourth diagonal make words of three letters across and down; two more
    blocks (the last square, in no word, and the third of the second row) leave 149 words.
    Returns the words and the answers by
    square of the 20 by 15 rectangle, row by row ("#" for a block).
    """
    size = COLUMNS * ROWS
    squares = [
        "#" if (i // COLUMNS + i % COLUMNS) % 4 == 0 or i in (22, size - 1)
        else chr(ord("A") + (i * 7) % 26)
        for i in range(size)
    ]
    words = []
    for across, step in ((True, 1), (False, COLUMNS)):
        for i in range(size):
            if squares[i] == "#":
                continue
            row, column = divmod(i, COLUMNS)
            first = (column == 0 or squares[i - 1] == "#") if across else (
                row == 0 or squares[i - COLUMNS] == "#")
            if not first:
                continue
            word = ""
            j = i
            while j < size and squares[j] != "#" and (not across or j // COLUMNS == row):
                word += squares[j]
                j += step
            if len(word) >= 2:
                clue = ("Clue %d %s: a caf\u00e9 \u201cquote\u201d" % (
                    i + 1, "across" if across else "down")).ljust(50, ".")
                words.append((word, clue, i + 1, across))
    return words, "".join(squares)
