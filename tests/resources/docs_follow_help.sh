#!/usr/bin/env bash
# The manual page and the bash completion of tavrix-table against the
# program's own --help: every command and option the help names is in both,
# every option the completion offers for a command is one the program takes
# there, and the completion offers the values the options take.
#
#   docs_follow_help.sh TOOL COMPLETION MANPAGE
set -o pipefail
tool=$1 completion=$2 manpage=$3
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

help=$("$tool" --help) || { echo "FAIL: $tool --help" >&2; exit 1; }

# The commands: the first word of each line indented by two spaces in a
# "...ommands:" section.
mapfile -t commands < <(awk '/ommands:$/ {inside = 1; next} /^$/ {inside = 0}
  inside && /^  [a-z]/ && $1 ~ /^[a-z][a-z-]*$/ {print $1}' <<<"$help" | sort -u)
mapfile -t options < <(grep -oE '(^|[ [])(-o|-h|--[a-z][a-z-]*)' <<<"$help" |
  sed 's/^[ [ ]*//' | sort -u)
[[ ${#commands[@]} -ge 5 ]] || fail "found only ${#commands[@]} commands in --help"
[[ ${#options[@]} -ge 5 ]] || fail "found only ${#options[@]} options in --help"

for word in "${commands[@]}" "${options[@]}"; do
  # groff writes a hyphen as \-
  grep -qF -- "${word//-/\\-}" "$manpage" || fail "the manual page does not name $word"
done

if [[ ! -r /usr/share/bash-completion/bash_completion ]]; then
  echo "bash-completion is not installed: the completion is not checked" >&2
  exit $((failures > 0 ? 1 : 77))
fi
# shellcheck disable=SC1091
source /usr/share/bash-completion/bash_completion
# shellcheck disable=SC1090
source "$completion"

# Completes the last word of the command line "$@" in a folder of its own.
complete_line() {
  local COMP_WORDS=("$@") COMP_CWORD=$(($# - 1))
  local COMP_LINE="$*"
  local COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _tavrix_table tavrix-table "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  printf '%s\n' "${COMPREPLY[@]}" | sort
}

offered=$(complete_line tavrix-table '')
for command in "${commands[@]}"; do
  grep -qx -- "$command" <<<"$offered" || fail "completion does not offer the command $command"
done
# What the completion offers beyond the help may be on its way into the
# program; it is named, not failed.
for command in $offered; do
  printf '%s\n' "${commands[@]}" | grep -qx -- "$command" ||
    echo "note: completion offers '$command', which --help does not name" >&2
  while read -r option; do
    [[ $option == --help ]] && continue
    if ! printf '%s\n' "${options[@]}" | grep -qx -- "$option"; then
      echo "note: completion offers $option, which --help does not name" >&2
      continue
    fi
    # A usage error about this option, not about what else is missing.
    said=$("$tool" "$command" "$option" x.asm 2>&1 >/dev/null)
    if grep -qE "unknown option|is not an option of" <<<"$said"; then
      fail "completion offers $option for $command, but: $said"
    fi
  done < <(complete_line tavrix-table "$command" -)
done
all_offered=$(for command in $offered; do complete_line tavrix-table "$command" -; done | sort -u)
for option in "${options[@]}"; do
  case $option in -h | --help | --version) continue ;; esac
  grep -qx -- "$option" <<<"$all_offered" || fail "completion never offers $option"
done

# The manual page's synopsis of each command names the options the
# completion offers for it, no more and no fewer; TYPE stands for the type
# options. The completion is written from the program's option rows.
synopsis_options() {
  awk -v command="$1" '
    /^\.SY / {inside = 0; first = 1; next}
    /^\.YS/ {inside = 0; next}
    first {first = 0; name = $2; gsub(/\\-/, "-", name); inside = name == command; next}
    inside {print}' "$manpage" |
    sed 's/\\-/-/g' | grep -oE '(^|[ [|])(-o|--[a-z][a-z-]*|TYPE)' | sed 's/^[ [|]*//' |
    sed 's/^TYPE$/--chip\n--matrix\n--combo/' | sort -u
}
for command in $offered; do
  in_man=$(synopsis_options "$command")
  in_completion=$(complete_line tavrix-table "$command" - | grep -vx -- --help)
  [[ -n $in_man || -z $in_completion ]] || { fail "the manual page has no synopsis of $command"; continue; }
  missing=$(comm -13 <(printf '%s\n' "$in_man") <(printf '%s\n' "$in_completion") | tr '\n' ' ' | sed 's/ $//')
  extra=$(comm -23 <(printf '%s\n' "$in_man") <(printf '%s\n' "$in_completion") | tr '\n' ' ' | sed 's/ $//')
  [[ -z $missing ]] || fail "the manual page's synopsis of $command lacks $missing"
  [[ -z $extra ]] || fail "the manual page's synopsis of $command names $extra, which $command does not take"
done

[[ $(complete_line tavrix-table new --chip '') == $'bevra\nmirsk\npentra\nquesk\nsylvo' ]] ||
  fail "--chip does not complete to the chips"
[[ $(complete_line tavrix-table convert a.asm --to p) == pentra ]] ||
  fail "--to does not complete to the chips"
[[ $(complete_line tavrix-table new --matrix '') == $'16x8\n20x12\n8x8' ]] ||
  fail "--matrix does not complete to the matrices"

# File names: tables for FILE, what render writes for its -o.
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
touch "$dir/keys.asm" "$dir/keys.png" "$dir/notes.txt"
cd "$dir" || exit 1
[[ $(complete_line tavrix-table check '') == keys.asm ]] || fail "check FILE does not complete to *.asm"
[[ $(complete_line tavrix-table render keys.asm -o '') == keys.png ]] ||
  fail "render -o does not complete to the formats render writes"
[[ $(complete_line tavrix-table check -- '') == keys.asm ]] || fail "after -- a FILE is completed"

exit $((failures > 0 ? 1 : 0))
