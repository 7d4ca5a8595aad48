#!/bin/bash
# The editor as a whole process beside a bare Qt window with its menu bar,
# under one X display: the time from start to a visible window (the editor's
# showing a Sylvo 20x12 table) and the resident memory once it stands, from
# /proc/PID/status. Prints each run, the medians and the editor's ratios.
#   window_budget.sh EDITOR BARE_WINDOW [RUNS]     (DISPLAY must be set)
set -euo pipefail
if [ $# -lt 2 ] || [ -z "${DISPLAY:-}" ] || ! command -v xdotool >/dev/null; then
    echo "usage: DISPLAY=:N window_budget.sh EDITOR BARE_WINDOW [RUNS] (needs xdotool)" >&2
    exit 2
fi
editor=$1
bare=$2
runs=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
table=$work/keys20x12.asm
tool=$(dirname "$editor")/../tool/tavrix-table
"$tool" new --chip sylvo --matrix 20x12 -o "$table" >/dev/null
export HOME=$work/home XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME"

now_ms() { echo $(( $(date +%s%N) / 1000000 )); }

# Starts "$@", waits until a window named $title is visible and has stood a
# while; prints "milliseconds-to-window resident-kB".
measure() {
    local title=$1
    shift
    local start pid shown rss
    start=$(now_ms)
    "$@" >/dev/null 2>&1 &
    pid=$!
    # Asked every 5 ms: xdotool's own --sync looks only twice a second.
    until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do
        sleep 0.005
    done
    shown=$(now_ms)
    sleep 2
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$((shown - start)) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

: >"$work/editor" >"$work/bare"
for ((i = 0; i < runs; ++i)); do
    measure "bare window" "$bare" | tee -a "$work/bare" | sed 's/^/bare   ms kB: /'
    measure "keys20x12" "$editor" "$table" | tee -a "$work/editor" | sed 's/^/editor ms kB: /'
done
bare_ms=$(cut -d' ' -f1 "$work/bare" | median)
bare_kb=$(cut -d' ' -f2 "$work/bare" | median)
editor_ms=$(cut -d' ' -f1 "$work/editor" | median)
editor_kb=$(cut -d' ' -f2 "$work/editor" | median)
echo "median start: editor $editor_ms ms, bare $bare_ms ms, ratio" \
    "$(awk -v a="$editor_ms" -v b="$bare_ms" 'BEGIN {printf "%.2f", a / b}')"
echo "median resident: editor $editor_kb kB, bare $bare_kb kB, ratio" \
    "$(awk -v a="$editor_kb" -v b="$bare_kb" 'BEGIN {printf "%.2f", a / b}')"
