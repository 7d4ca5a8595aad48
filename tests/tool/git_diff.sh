#!/usr/bin/env bash
# tavrix-table in real git, as the README sets it up: dump as the textconv of
# the tables, so that git diff and git log -p show keys, and diff --git as
# their external diff program.
#
#   git_diff.sh TAVRIX_TABLE
#
# Exit 77 (skipped) without git.
set -uo pipefail
tool=$(realpath "$1")
command -v git >/dev/null || { echo "git is missing: skipped"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
# Nothing of the user's or the system's git settings.
export HOME=$work GIT_CONFIG_NOSYSTEM=1 GIT_PAGER=cat
unset GIT_EXTERNAL_DIFF GIT_DIR GIT_WORK_TREE

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
# has NAME TEXT LINE: TEXT holds LINE as a whole line.
has() { if grep -qxF -- "$3" <<<"$2"; then pass "$1"; else fail "$1: no line '$3' in:"; echo "$2"; fi; }

table() { # table FILE FIRST-KEY: a Bevra 8x8 table with two keys
  printf '; Tavrix Bevra\r\n; 8x8 Matrix\r\nkeys:\tdb %s, $1E\t; the top row\r\n' "$2" >"$1"
}

git init -q repo && cd repo || exit 1
git config user.name Tester
git config user.email tester@example.org
printf 'keys.asm diff=tavrix\nnew.asm diff=tavrix\n' >.gitattributes
git config diff.tavrix.textconv "$tool dump"
table keys.asm '$29'
git add . && git commit -qm "Esc on top"
table keys.asm '$04'
git commit -qam "A on top"

out=$(git diff HEAD~ HEAD -- keys.asm)
has "git diff through dump: the old key" "$out" "-Normal row 0 col 0: Esc"
has "git diff through dump: the new key" "$out" "+Normal row 0 col 0: A"
has "git log -p through dump" "$(git log -p -1)" "+Normal row 0 col 0: A"

git config diff.tavrix.command "$tool diff --git"
if out=$(git diff HEAD~ HEAD); then pass "git diff through diff --git succeeds"; else
  fail "git diff through diff --git failed"; fi
has "git diff through diff --git: its header" "$out" "diff a/keys.asm b/keys.asm"
has "git diff through diff --git: the position" "$out" "Normal row 0 col 0: Esc -> A"

# A table added: every key in use is in the new side only; git log stops at
# no failure of the program, the root commit's added table included.
table new.asm '$05'
git add new.asm && git commit -qm "another table"
out=$(git diff HEAD~ HEAD)
has "an added table's keys" "$out" "Normal row 0 col 0: only in b/new.asm: B"
has "an added table's type" "$out" "type: (no table) -> Tavrix Bevra 8x8 Matrix"
if out=$(git log -p --ext-diff); then pass "git log -p --ext-diff succeeds"; else
  fail "git log -p --ext-diff failed"; fi
has "the root commit's table" "$out" "Normal row 0 col 0: only in b/keys.asm: Esc"

git config --unset diff.tavrix.command
out=$(GIT_EXTERNAL_DIFF="$tool diff --git" git diff HEAD~2 HEAD~1)
has "GIT_EXTERNAL_DIFF" "$out" "Normal row 0 col 0: Esc -> A"

[[ $failures -eq 0 ]] || { echo "$failures failed"; exit 1; }
