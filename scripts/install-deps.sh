#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tessagram need; packages
# already present are left alone. Uses sudo for apt-get when not run as root.
set -euo pipefail

packages=(
    g++ cmake make pkg-config
    qt6-base-dev libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-dev
    fonts-liberation fonts-dejavu-core
    # the SVG icon; the install test's checks of the menu entry and the file types
    libqt6svg6
    desktop-file-utils shared-mime-info
    # printed pages read back in the tests; SVG pictures drawn as PNG to compare them
    poppler-utils librsvg2-bin
    # the benchmarks' big word lists are made from this dictionary
    wamerican-insane
    # the builder's benchmark draws its lists from the common dictionary
    wamerican
    # draft clues come from the WordNet database; the program runs without it
    wordnet-base
    # bench/window_start.sh times the window's start on a virtual X server
    xvfb xdotool
    # the Debian package: cpack works out its dependencies with dpkg-shlibdeps and file, and
    # the package test checks it with lintian
    dpkg-dev file lintian
    # the exported web page is tested in Debian's headless Chromium, driven by Debian's selenium
    # through chromedriver, and checked by tidy; screenshots of it are taken with ImageMagick
    chromium chromium-driver python3 python3-selenium tidy imagemagick
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
