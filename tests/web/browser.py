"""Headless Chromium driven by selenium, for the web page's tests and its benchmark.

Debian's chromium and chromium-driver, found by their fixed paths or on PATH; nothing is
downloaded. The switches keep a browser started as root, without a display or a network, from
trying to reach anything.
"""
import os
import shutil
import subprocess
import tempfile

CHROMIUM = shutil.which("chromium") or shutil.which("chromium-browser")
CHROMEDRIVER = shutil.which("chromedriver") or "/usr/lib/chromium/chromedriver"


def start(width=1280, height=1000, headless=True):
    """Starts Chromium with a fresh profile; returns the selenium driver. The profile folder is
    removed when the driver quits."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    profile = tempfile.mkdtemp(prefix="tessagram-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    switches = [
        "--no-sandbox",
        "--disable-gpu",
        "--disable-dev-shm-usage",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--disable-default-apps",
        "--no-first-run",
        "--no-default-browser-check",
        "--user-data-dir=" + profile,
        "--window-size=%d,%d" % (width, height),
    ]
    if headless:
        switches.insert(0, "--headless=new")
    for switch in switches:
        options.add_argument(switch)
    # No bar saying that software controls the browser, over the page.
    options.add_experimental_option("excludeSwitches", ["enable-automation"])
    # Every request the page makes is in the performance log; its script errors and refusals
    # by the content security policy in the browser log.
    options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    quit_driver = driver.quit

    def quit_and_clean():
        try:
            quit_driver()
        finally:
            shutil.rmtree(profile, ignore_errors=True)

    driver.quit = quit_and_clean
    return driver


def export(program, puzzle, page, options=()):
    """Writes the web page of the puzzle file with the program's --export and the options, as a
    script would: without a display."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
    done = subprocess.run([program, "--export", page, puzzle] + list(options), env=env,
                          capture_output=True, text=True)
    if done.returncode != 0:
        raise RuntimeError("--export failed (%d): %s" % (done.returncode, done.stderr))
