#!/usr/bin/python3
"""Times the exported web page of the biggest puzzle (149 words) in headless Chromium.

    bench/web_page_load.py [PROGRAM] [LOADS]

Writes the page with PROGRAM --export (build/tessagram by default), starts Chromium once and
loads the page LOADS times (10 by default) after one load that is not counted. A load's time
runs from the navigation's start to the mark the page's script sets when the grid is drawn
(performance.mark "tessagram-ready"); the browser's own start is not in it. A bare page that
only sets the same mark is loaded in turn with it, as the floor that the browser's navigation
sets on this machine. Prints the page's size, the median, the fastest and the slowest load of
each, and the median time of the page's script from its start (its mark "tessagram-start") to
the ready mark.
"""
import os
import statistics
import sys
import tempfile

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# The helpers beside the script are imported without leaving compiled copies in the sources.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(root, "tests", "web"))
import browser  # noqa: E402
import puzzles  # noqa: E402


def main():
    program = os.path.abspath(sys.argv[1] if len(sys.argv) > 1
                              else os.path.join(root, "build", "tessagram"))
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    if browser.CHROMIUM is None:
        sys.exit("Chromium is not installed (scripts/install-deps.sh installs it)")
    with tempfile.TemporaryDirectory(prefix="tessagram-bench-") as folder:
        words, _ = puzzles.full_puzzle()
        puzzle = os.path.join(folder, "full.tgp")
        puzzles.write_puzzle(puzzle, words, "A designer")
        page = os.path.join(folder, "full.html")
        browser.export(program, puzzle, page)
        bare = os.path.join(folder, "bare.html")
        with open(bare, "w") as out:
            out.write("<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\">"
                      "<title>bare</title></head><body><p>bare</p><script>"
                      "performance.mark('tessagram-ready')</script></body></html>")
        driver = browser.start()
        times = {page: [], bare: []}
        script = []
        try:
            for n in range(loads + 1):
                for path in (page, bare):
                    driver.get("file://" + path)
                    ready = driver.execute_script(
                        "const m = performance.getEntriesByName('tessagram-ready');"
                        "return m.length ? m[0].startTime : null")
                    if ready is None:
                        sys.exit("the page set no ready mark")
                    if n > 0:
                        times[path].append(ready)
                    if n > 0 and path == page:
                        script.append(ready - driver.execute_script(
                            "return performance.getEntriesByName('tessagram-start')[0].startTime"))
        finally:
            driver.quit()
        print("page of %d words: %d bytes (%.1f KB)" % (len(words), os.path.getsize(page),
                                                        os.path.getsize(page) / 1024))
        for path, what in ((page, "the page, ready to type into"),
                           (bare, "a bare page with only the mark")):
            t = times[path]
            print("%s: median %.1f ms of %d loads (fastest %.1f ms, slowest %.1f ms)"
                  % (what, statistics.median(t), loads, min(t), max(t)))
        print("the page's script, from its start to the ready mark: median %.1f ms"
              % statistics.median(script))


if __name__ == "__main__":
    main()
