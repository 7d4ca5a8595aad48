#!/bin/bash
# The editor as a whole process beside a bare Qt window with its menu bar,
# under one X display: the time from start to a visible window (the editor's
# showing a Sylvo 20x12 table) and the resident memory once it stands, from
# /proc/PID/status. Prints each run, the medians and the editor's ratios.
#   window_budget.sh EDITOR BARE_WINDOW [RUNS]     (DISPLAY must be set)
set -euo pipefail
if [ $# -lt 2 ] || [ -z "${DISPLAY:-}" ]; then
    echo "usage: DISPLAY=:N window_budget.sh EDITOR BARE_WINDOW [RUNS]" >&2
    exit 2
fi
editor=$1
bare=$2
runs=${3:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
table=$work/keys20x12.asm
tool=$(dirname "$editor")/../tool/tavrix-table
watch=$(dirname "$bare")/window_watch
"$tool" new --chip sylvo --matrix 20x12 -o "$table" >/dev/null
export HOME=$work/home XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME"

# Starts "$@" and prints "milliseconds-to-window resident-kB": window_watch
# asks the X server every half millisecond for a viewable window named
# $title and reads the memory once it has stood two seconds.
measure() {
    local title=$1
    shift
    "$watch" "$title" 2000 "$@"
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
