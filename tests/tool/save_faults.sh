#!/usr/bin/env bash
# Faults injected into tavrix-table's writes with strace, real full file
# systems and kill -9: a table is saved whole or not at all, its old text is
# never lost without a word, and outputs never clobber what is not a file.
#
#   save_faults.sh TAVRIX_TABLE DATA_DIR [KILLS]
#
# Exit 77 (skipped) without strace. Parts that need mounts run as root only.
set -uo pipefail
tool=$(realpath "$1") data=$(realpath "$2") kills=${3:-500}
command -v strace >/dev/null || { echo "strace is missing: skipped"; exit 77; }

work=$(mktemp -d)
mounts=()
cleanup() {
  for m in "${mounts[@]}"; do umount "$m" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work" || exit 1
export XDG_CACHE_HOME=$work/cache
# LeakSanitizer cannot work under ptrace.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
mkdir -p "$XDG_CACHE_HOME"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }
# The text without its "; Modified: " line, which every save rewrites.
body() { grep -av '^; Modified: ' "$1"; }
same_table() { cmp -s <(body "$1") <(body "$2"); }
table() { cp "$data/sylvo_16x8_combo.asm" "$1"; }

# --- An output that is no regular file is refused before anything is written.
mkfifo fifo
ln -s /dev/null null-link
table t.asm
for out in /dev/null null-link fifo; do
  for run in "save t.asm -o $out" "new --chip bevra --matrix 8x8 --force -o $out" \
             "convert t.asm --to bevra --force -o $out"; do
    # shellcheck disable=SC2086
    err=$(timeout 10 "$tool" $run 2>&1 >/dev/null); status=$?
    if [[ $status -ne 2 || $err != *"not a regular file"* ]]; then
      fail "$run: status $status, '$err'"
    fi
  done
done
[[ -c /dev/null && -p fifo && -L null-link ]] && pass "device, FIFO and link outputs refused" \
  || fail "an output node was replaced"

# --- A NUL byte in the text is kept, and the save writes it back.
table nul.asm
sed -i 's/; pos 64/; p\x00os 64/' nul.asm
cp nul.asm nul.before
"$tool" save nul.asm >/dev/null 2>nul.err
if same_table nul.asm nul.before && grep -q "NUL byte" nul.err; then
  pass "NUL kept with a warning"
else
  fail "NUL text changed on save"
fi

# --- The temporary file is created private, whatever the umask.
table private.asm
chmod 600 private.asm
(umask 000; strace -f -e trace=openat -o open.trace "$tool" save private.asm >/dev/null 2>&1)
if grep -q '\.private\.asm\.tmp-.*O_EXCL.*0600' open.trace && \
   ! grep -q '\.private\.asm\.tmp-.*, 0666' open.trace; then
  pass "temporary created 0600"
else
  fail "temporary not created 0600: $(grep tmp- open.trace)"
fi
[[ $(stat -c %a private.asm) == 600 ]] || fail "the saved file lost its mode 0600"

# The number of the first call of SYSCALL whose trace line matches PATTERN,
# counting that syscall's calls in every thread of `tool ARGS...`.
nth_call() {
  local syscall=$1 pattern=$2; shift 2
  strace -f -qq -o call.trace -e trace="$syscall" "$tool" "$@" >/dev/null 2>&1
  grep -n -- "$pattern" call.trace | head -1 | cut -d: -f1
}

# --- Failed syncs and writes are failures, and leave the file and no temporary.
table inj.asm
write=$(nth_call write 'write([0-9]*, ";====' save inj.asm)
for fault in fsync:error=EIO "write:error=ENOSPC:when=$write" rename:error=EIO; do
  table inj.asm
  cp inj.asm inj.before
  strace -f -o /dev/null -e inject="$fault" "$tool" save inj.asm >/dev/null 2>inj.err
  status=$?
  if [[ $status -eq 2 ]] && cmp -s inj.asm inj.before && ! ls -A | grep -q '\.inj\.asm\.'; then
    pass "$fault: refused, file whole ($(cat inj.err))"
  else
    fail "$fault: status $status, file or temporary: $(ls -A | grep inj)"
  fi
done

# --- A kill at a chosen call of an in-place save leaves a backup that check names.
table linked.asm
ln linked.asm linked-2.asm
cp linked.asm linked.before
(strace -f -o /dev/null -e inject=ftruncate:signal=KILL "$tool" save linked.asm >/dev/null 2>&1) 2>/dev/null
for name in linked.asm linked-2.asm; do
  said=$("$tool" check $name 2>&1)
  if [[ $said == *"interrupted save left the old text in"* ]]; then
    pass "kill at ftruncate: check of $name names the backup"
  else
    fail "kill at ftruncate: check of $name says no word of the backup: $said"
  fi
done
rm -f .linked.asm.*backup-*

# --- A reader waits for a write in place under way: never half new, half old.
# The writer is held at its ftruncate, its new text in, the old tail behind it.
{
  cat "$data/sylvo_16x8_combo.asm"
  for _ in $(seq 4000); do echo "; a comment the new table does not have"; done
} >race.asm
ln -f race.asm race-2.asm
mkdir -p want && "$tool" new --chip bevra --matrix 8x8 -o want/race.asm >/dev/null 2>&1
strace -f -o /dev/null -e inject=ftruncate:delay_enter=1500000 \
  "$tool" new --chip bevra --matrix 8x8 --force -o race.asm >/dev/null 2>race.err &
writer=$!
sleep 0.5
"$tool" save race-2.asm >/dev/null 2>race-reader.err; reader=$?
wait $writer; written=$?
# The Created line of a new table is the second it was made in.
if [[ $written -eq 0 && $reader -eq 0 ]] &&
   cmp -s <(body race.asm | grep -v '^; Created: ') <(body want/race.asm | grep -v '^; Created: '); then
  pass "a reader waits for the write in place, then reads it whole"
else
  fail "reader during a write in place: writer $written, reader $reader," \
    "$(wc -c <race.asm) bytes for $(wc -c <want/race.asm): $(cat race.err race-reader.err)"
fi

# --- After the new file is in place, a failure is told as such: saved.
table after.asm
strace -f -o /dev/null -e inject=fsync:error=EIO:when=2 "$tool" save after.asm >/dev/null 2>after.err
status=$?
if [[ $status -eq 0 ]] && ! cmp -s after.asm "$data/sylvo_16x8_combo.asm" &&
   grep -q 'was saved, but its folder could not be synced' after.err; then
  pass "a failed folder sync after the rename: saved, and said so"
else
  fail "failed folder sync: status $status, $(cat after.err)"
fi
"$tool" save after.asm >/dev/full 2>after.err; status=$?
if [[ $status -eq 2 ]] && grep -q '"after.asm" was saved, but standard output could not be written' after.err; then
  pass "a full standard output after the save: saved, and said so"
else
  fail "full stdout after a save: status $status, $(cat after.err)"
fi

# --- Files of the kernel's look regular, but are none to save into.
err=$("$tool" save t.asm -o /proc/self/comm 2>&1 >/dev/null); status=$?
if [[ $status -eq 2 && $err == *"the kernel makes up"* ]] && ! find "$XDG_CACHE_HOME" -name '*backup-*' | grep -q .; then
  pass "/proc/self/comm refused, no backup left"
else
  fail "/proc/self/comm: status $status, '$err'"
fi

# --- Settings files that are no regular files, or huge, are not read.
export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME/Tavrix"
settings="$XDG_CONFIG_HOME/Tavrix/Tavrix Table Editor.conf"
for kind in fifo huge; do
  rm -f "$settings"
  if [[ $kind == fifo ]]; then mkfifo "$settings"; else truncate -s 300M "$settings"; fi
  for run in "udev-rule" "devices" "download t.asm --dry-run"; do
    # shellcheck disable=SC2086
    err=$(timeout 10 "$tool" $run 2>&1 >/dev/null); status=$?
    if [[ $status -eq 124 || $err != *"is not read"* ]]; then
      fail "$kind settings file, $run: status $status, '$err'"
    fi
  done
done
rm -f "$settings"
pass "FIFO and huge settings files passed over"
unset XDG_CONFIG_HOME

# --- Benches started together on a new log write its heading once.
for round in 1 2 3 4 5; do
  rm -f heads.csv
  for _ in 1 2 3 4 5 6; do
    "$tool" download t.asm --dry-run --all --chips 1 --log heads.csv >/dev/null 2>&1 &
  done
  wait
  headings=$(grep -c -v ',ok,' heads.csv)
  [[ $headings -eq 1 && $(grep -c ',ok,' heads.csv) -eq 6 ]] ||
    fail "six downloads at once, round $round: $headings headings"
done
pass "six downloads at once on a new log: one heading"

# --- Another user's link in a shared sticky folder is not followed.
if [[ $(id -u) -eq 0 ]] && command -v setpriv >/dev/null; then
  chmod 711 "$work"
  mkdir sticky && chmod 1777 sticky
  table victim.asm
  cp victim.asm victim.before
  for out in OUT.png OUT.asm; do
    setpriv --reuid=65534 --regid=65534 --clear-groups ln -s "$work/victim.asm" "sticky/$out"
  done
  for run in "render t.asm -o sticky/OUT.png" "save t.asm -o sticky/OUT.asm" \
             "convert t.asm --to bevra --force -o sticky/OUT.asm" \
             "new --chip bevra --matrix 8x8 --force -o sticky/OUT.asm"; do
    # shellcheck disable=SC2086
    err=$("$tool" $run 2>&1 >/dev/null); status=$?
    if [[ $status -ne 2 || $err != *"a link another user put in a shared folder"* ]]; then
      fail "$run: status $status, '$err'"
    fi
  done
  cmp -s victim.asm victim.before && [[ -L sticky/OUT.asm ]] &&
    pass "another user's links in a sticky folder not followed" ||
    fail "a planted link in a sticky folder wrote the victim's file"
  chmod 700 "$work"
else
  echo "skipped: a second user's link (needs root and setpriv)"
fi

# --- The production log: the row is on disk before the console line, and a
# closed stdout or stderr never makes the log take console text.
"$tool" download t.asm --dry-run --all --chips 2 --log order.csv 2>/dev/null | head -1 >/dev/null
[[ $(grep -c ',ok,' order.csv) -eq 2 ]] && pass "rows of both chips logged through a closed pipe" \
  || fail "rows lost through a closed pipe: $(cat order.csv)"
strace -f -e trace=write,fdatasync -o log.trace \
  "$tool" download t.asm --dry-run --all --chips 1 --log row.csv >/dev/null 2>&1
row=$(grep -n 'fdatasync' log.trace | head -1 | cut -d: -f1)
console=$(grep -n 'write(1, .*ok in' log.trace | head -1 | cut -d: -f1)
if [[ -n $row && -n $console && $row -lt $console ]]; then
  pass "CSV row synced before the console line"
else
  fail "console line before the CSV row (row $row, console $console)"
fi
"$tool" download t.asm --dry-run --all --chips 2 --log closed.csv >&- 2>&-
if [[ $(grep -c ',ok,' closed.csv) -eq 2 && $(wc -l <closed.csv) -eq 3 ]]; then
  pass "closed stdout and stderr kept out of the log"
else
  fail "console text in the log: $(cat closed.csv)"
fi

# --- Real file systems: full, and without room for a backup anywhere.
if [[ $(id -u) -eq 0 ]] && mkdir -p full && mount -t tmpfs -o size=64k tmpfs full 2>/dev/null; then
  mounts+=("$work/full")
  mkdir full/cache
  table full/t.asm
  ln full/t.asm full/t2.asm
  cp full/t.asm full.before
  dd if=/dev/zero of=full/filler bs=4k 2>/dev/null
  XDG_CACHE_HOME=$work/full/cache "$tool" save full/t.asm >/dev/null 2>full.err
  status=$?
  if [[ $status -eq 2 ]] && cmp -s full/t.asm full.before && grep -q 'no backup copy' full.err; then
    pass "full disk, no backup possible: refused, file whole"
  else
    fail "full disk: status $status, $(cat full.err)"
  fi
  XDG_CACHE_HOME=$work/full/cache "$tool" save full/t.asm --no-backup >/dev/null 2>&1 &&
    same_table full/t.asm full.before && pass "--no-backup writes in place" ||
    fail "--no-backup did not write"
  rm -f full/t2.asm
  cp full.before full/t.asm 2>/dev/null
  XDG_CACHE_HOME=$work/full/cache "$tool" save full/t.asm >/dev/null 2>full.err
  [[ $? -eq 2 ]] && cmp -s full/t.asm full.before && grep -q 'No space left' full.err &&
    pass "full disk: atomic save refused by name" || fail "full disk: $(cat full.err)"
  # A single file mounted over itself cannot be replaced, only written into.
  table bound.asm
  table bound-source.asm
  if mount --bind bound-source.asm bound.asm 2>/dev/null; then
    mounts+=("$work/bound.asm")
    "$tool" save bound.asm >/dev/null 2>bound.err
    status=$?
    [[ $status -eq 0 ]] && ! cmp -s bound-source.asm "$data/sylvo_16x8_combo.asm" &&
      ! ls -A | grep -q '^\.bound.*backup-' && pass "a bind-mounted file saved in place" ||
      fail "bind-mounted file: status $status, $(cat bound.err)"
    umount bound.asm
  fi
else
  echo "skipped: full file system (needs root and tmpfs)"
fi

# --- kill -9 at random moments of in-place and atomic saves of a 5 MB table.
{
  cat "$data/sylvo_16x8_combo.asm"
  comment=$(printf '; %.0s-' {1..60})
  for _ in $(seq 40000); do echo "$comment"; done
} >big.asm
# Saved once first, so that every later save changes its Modified line alone.
start=$(date +%s%N)
"$tool" save big.asm >/dev/null 2>&1
took=$((($(date +%s%N) - start) / 1000))
cp big.asm big.base
torn=0 restored=0 old=0 new=0 backups=0
for i in $(seq "$kills"); do
  if ((i % 2)); then [[ -e big-linked.asm ]] || ln big.asm big-linked.asm
  else rm -f big-linked.asm; fi
  cp big.asm big.before
  "$tool" save big.asm >/dev/null 2>&1 &
  pid=$!
  # Reading the table takes most of a save: the kills aim at its end, where
  # the writing is.
  delay=$((took / 2 + (RANDOM * 32768 + RANDOM) % (took + 1)))
  sleep "$(printf '%d.%06d' $((delay / 1000000)) $((delay % 1000000)))"
  kill -9 $pid 2>/dev/null
  wait $pid 2>/dev/null
  if cmp -s big.asm big.before; then old=$((old + 1)); else new=$((new + 1)); fi
  ls -A | grep -q '^\.big\.asm\..*backup-' && backups=$((backups + 1))
  if ! same_table big.asm big.base; then
    backup=$(ls -A | grep '^\.big\.asm\..*backup-' | head -1)
    said=$("$tool" check big.asm 2>&1)
    # Through the other name of a linked file the same backup is named.
    [[ -e big-linked.asm ]] && said_other=$("$tool" check big-linked.asm 2>&1) || said_other=$said
    if [[ -n $backup && $said == *"$backup"* && $said_other == *"$backup"* ]]; then
      mv "$backup" big.asm && restored=$((restored + 1))
      same_table big.asm big.base || { fail "kill $i: the backup is not the old text"; break; }
    else
      torn=$((torn + 1))
      fail "kill $i: torn file with no backup named"
      cp big.base big.asm
    fi
  fi
  rm -f .big.asm.*backup-*
done
leftover=$(ls -A | grep -c '^\.big\.asm\.tmp-' || true)
echo "kills: $kills, a save took ${took} us; the file was left as it was $old times, saved $new times," \
  "with a backup beside it $backups times; torn with the backup named by check: $restored," \
  "torn silently: $torn; temporaries left: $leftover"
"$tool" save big.asm >/dev/null 2>&1
[[ $(ls -A | grep -c '^\.big\.asm\.tmp-') -eq 0 ]] && pass "stale temporaries cleaned by the next save" ||
  fail "stale temporaries pile up"

((failures == 0)) && echo "all fault checks passed" || echo "$failures fault checks failed"
((failures == 0))
