#!/usr/bin/env bash
# Times the main window's start under a virtual X server: an empty start against a start
# that reopens a big word list named in tessagram.cfg, and the memory each holds once the
# window is up. Needs a build (build/tessagram, build/bench/make_word_list), Xvfb and xdotool;
# TESSAGRAM=path times another build of the program.
#   bench/window_start.sh [PAIRS] [RUNS]
# The list is made from the dictionary in a temporary folder and removed afterwards; it is
# written twice: shuffled (one pair a line) and in the order the program saves it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
pairs="${1:-600000}"
runs="${2:-5}"
program="${TESSAGRAM:-$root/build/tessagram}"
work="$(mktemp -d)"
# Xvfb picks a free display and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
until [ -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
# Recovery copies go to a state folder of the benchmark's own: no copy of the user's is
# offered, and no question stops a start.
export XDG_STATE_HOME="$work/state"

mkdir -p "$work/empty" "$work/shuffled" "$work/saved"
"$root/build/bench/make_word_list" "$pairs" "$work/shuffled/list.tgl"
"$root/build/bench/make_word_list" "$pairs" "$work/saved/list.tgl" sorted
for order in shuffled saved; do
    printf '350,0,"%s","list.tgl","","",2\r\n' "$work/$order/list.tgl" >"$work/$order/tessagram.cfg"
done

# One start in folder $1: milliseconds until the main window is visible, and its resident
# set in kB half a second later. A start that could not reach the X server (which happens
# now and then while xdotool polls it) is tried again.
start() {
    cd "$1"
    local begin end pid rss
    for _ in 1 2 3; do
        begin=$(date +%s%N)
        "$program" 2>"$work/stderr" &
        pid=$!
        until xdotool search --onlyvisible --name '^Tessagram$' >/dev/null 2>&1; do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.01
        done
        end=$(date +%s%N)
        if kill -0 "$pid" 2>/dev/null; then
            sleep 0.5
            rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
            kill "$pid"
            wait "$pid" 2>/dev/null || true
            echo "$(((end - begin) / 1000000)) $rss"
            return
        fi
        wait "$pid" 2>/dev/null || true
    done
    echo "the program ended before its window showed:" >&2
    cat "$work/stderr" >&2
    exit 1
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

# The three kinds of start take turns, so that a change in the machine's load falls on all.
for folder in empty shuffled saved; do : >"$work/$folder.times"; done
for _ in $(seq "$runs"); do
    for folder in empty shuffled saved; do start "$work/$folder" >>"$work/$folder.times"; done
done
empty_ms=$(cut -d' ' -f1 "$work/empty.times" | median)
empty_kb=$(cut -d' ' -f2 "$work/empty.times" | median)
echo "empty start: ${empty_ms} ms to the window, ${empty_kb} kB resident"
for order in shuffled saved; do
    ms=$(cut -d' ' -f1 "$work/$order.times" | median)
    kb=$(cut -d' ' -f2 "$work/$order.times" | median)
    size=$(stat -c %s "$work/$order/list.tgl")
    awk -v o="$order" -v ms="$ms" -v e="$empty_ms" -v kb="$kb" -v ekb="$empty_kb" -v s="$size" \
        'BEGIN { printf "%s list of %.1f MB: %d ms (%.2fx the empty start), %d kB resident (%.2fx the file above the empty start)\n", o, s / 1e6, ms, ms / e, kb, (kb - ekb) * 1024 / s }'
done
