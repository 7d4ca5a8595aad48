#!/usr/bin/env bash
# Every catalogue holds every text of the sources, each one translated: lupdate
# run over the sources into a copy of each .ts file changes nothing, and no
# message in it is unfinished.
#
#   catalogues_complete.sh LUPDATE SOURCE_DIR "LUPDATE;OPTIONS" TS_FILE...
set -euo pipefail
lupdate=$1 sources=$2 options=${3//;/ }
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
  copy=$work/$(basename "$ts")
  cp "$ts" "$copy"
  # shellcheck disable=SC2086 # the options are words of their own
  "$lupdate" -silent $options "$sources" -ts "$copy" >"$work/lupdate.log" 2>&1 ||
    { cat "$work/lupdate.log"; exit 1; }
  if ! diff -u "$ts" "$copy" >"$work/diff"; then
    echo "$(basename "$ts") is behind the sources; run the tavrix_translations_lupdate target:"
    grep '^[-+][^-+]' "$work/diff" | grep -E '<source>|<translation' | head -40
    status=1
  fi
  unfinished=$(grep -c 'type="unfinished"' "$copy" || true)
  if [ "$unfinished" != 0 ]; then
    echo "$(basename "$ts"): $unfinished texts without a translation, the first:"
    grep -B3 'type="unfinished"' "$copy" | grep '<source>' | head -20
    status=1
  fi
done
exit $status
