#!/bin/sh
# The guest's /init: loads the HID modules, then runs the steps against chips
# emulated on /dev/uhid, in lanes that run side by side. Each lane looks for
# chips of a vendor ID of its own, so that it sees only its own chips. Every
# step writes PASS or FAIL and what it saw; the lanes' lines reach the serial
# console in lane order, then DONE, and the machine powers off.

export PATH=/bin:/sbin
mount -t proc proc /proc
mount -t sysfs sysfs /sys
mount -t devtmpfs devtmpfs /dev
mount -t tmpfs tmpfs /run
mount -t tmpfs -o mode=1777 tmpfs /tmp
for module in $(cat /lib/modules/order); do
    insmod "/lib/modules/$module" || echo "FAIL modules: insmod $module"
done
export HOME=/tmp LC_ALL=C

vendor=$(cat /etc/tavrix-vendor)
# A vendor ID per lane, none of them another's.
lane_vendor() { printf '0x%04x' $(( vendor ^ $1 )); }
hex4() { printf '%04X' $(( $1 )); }

pass() { echo "PASS $*" >>"$results"; }
fail() { echo "FAIL $*" >>"$results"; }
# check NAME WHAT COMMAND...: PASS when the command succeeds.
check() {
    name=$1 what=$2
    shift 2
    if "$@"; then pass "$name: $what"; else fail "$name: $what"; fi
}
has() { grep -qF -- "$2" "$1"; }
# ends_ok STATUS FILE TEXT: the command ended with 0 and said TEXT.
ends_ok() { [ "$1" = 0 ] && has "$2" "$3"; }
lacks() { ! grep -qF -- "$2" "$1"; }

# wait_node VID PID: prints the chip's /dev/hidrawN once the kernel has made
# it; fails after 10 s.
wait_node() {
    id="HID_ID=0003:0000$(hex4 "$1"):0000$(hex4 "$2")"
    for _ in $(seq 100); do
        for uevent in /sys/class/hidraw/hidraw*/device/uevent; do
            if grep -qx "$id" "$uevent" 2>/dev/null; then
                node=/dev/$(basename "$(dirname "$(dirname "$uevent")")")
                [ -c "$node" ] && { echo "$node"; return 0; }
            fi
        done
        sleep 0.1
    done
    return 1
}
# wait_gone NODE: until the kernel has taken the node away.
wait_gone() {
    for _ in $(seq 100); do
        [ -e "$1" ] || return 0
        sleep 0.1
    done
    return 1
}
# plug VID PID LOG [emulator options]: a chip, its emulator's pid in $chip.
plug() {
    v=$1 p=$2 log=$3
    shift 3
    tavrix-chip-emulator --vendor-id "$v" --product-id "$p" --log "$log" "$@" &
    chip=$!
    wait_node "$v" "$p" >/dev/null
}
unplug() {
    kill "$1" 2>/dev/null
    wait "$1" 2>/dev/null
}
# The reports of a dry run of TABLE, as hex lines.
dry_run() {
    tavrix-table download "$1" --dry-run | grep -E '^[0-9a-f]{2}( [0-9a-f]{2})*$'
}
as_bench() { su bench -s /bin/sh -c "$*"; }

# Every table type to one chip, each compared with its dry run.
lane_types() {
    export TAVRIX_VENDOR_ID=$(lane_vendor 0)
    tavrix-table devices >/tmp/none.out 2>&1
    check devices "no chip: 'no Tavrix chip attached' and the vendor ID hint" \
        has /tmp/none.out "no Tavrix chip attached"
    check devices "no chip: the vendor ID hint" has /tmp/none.out "hint: to look for another vendor ID"
    product=256
    for table in /tables/*.asm; do
        name=$(basename "$table" .asm)
        plug "$TAVRIX_VENDOR_ID" "$product" "/tmp/$name.log"
        tavrix-table devices >"/tmp/$name.devices" 2>&1
        tavrix-table download "$table" >"/tmp/$name.out" 2>&1
        status=$?
        unplug "$chip"
        dry_run "$table" >"/tmp/$name.dry"
        reports=$(wc -l <"/tmp/$name.dry")
        size=$(head -n1 "/tmp/$name.dry" | wc -w)
        if [ "$status" = 0 ] && has "/tmp/$name.out" "Download complete" &&
            [ "$reports" -gt 0 ] && cmp -s "/tmp/$name.dry" "/tmp/$name.log"; then
            pass "download $name: $reports reports of $size bytes, identical to the dry run"
        else
            fail "download $name: status $status, $(wc -l <"/tmp/$name.log") of $reports reports logged"
            sed 's/^/INFO   /' "/tmp/$name.out" >>"$results"
        fi
        check devices "$name's chip listed as Tavrix 0" \
            has "/tmp/$name.devices" "Tavrix 0: vendor $(printf '0x%04x' "$TAVRIX_VENDOR_ID"), product $(printf '0x%04x' "$product")"
        product=$((product + 1))
    done
}

# A chip that refuses a report, and one pulled out half way.
lane_failures() {
    export TAVRIX_VENDOR_ID=$(lane_vendor 1)
    table=/tables/pentra_16x8_macros.asm
    plug "$TAVRIX_VENDOR_ID" 0x0100 /tmp/refuse.log --refuse 3
    tavrix-table download "$table" >/tmp/refuse.out 2>&1
    status=$?
    unplug "$chip"
    check refused "exit status 1 ($status)" [ "$status" = 1 ]
    check refused "'the chip refused report 4 of 480'" has /tmp/refuse.out \
        "the chip refused report 4 of 480: ioctl (SFEATURE): Input/output error"
    check refused "not taken for an unplug" lacks /tmp/refuse.out unplugged
    check refused "3 reports logged before it" [ "$(wc -l </tmp/refuse.log)" = 3 ]

    plug "$TAVRIX_VENDOR_ID" 0x0100 /tmp/unplug.log --unplug-at 3
    node=$(wait_node "$TAVRIX_VENDOR_ID" 0x0100)
    tavrix-table download "$table" >/tmp/unplug.out 2>&1
    status=$?
    wait "$chip" 2>/dev/null
    check unplugged "exit status 1 ($status)" [ "$status" = 1 ]
    check unplugged "'unplugged after report 3 of 480: ...'" has /tmp/unplug.out \
        "unplugged after report 3 of 480: the chip holds a part of the table; plug it in and download again"
    check unplugged "node gone" wait_gone "$node"
    grep -v '^Download failed$' /tmp/refuse.out /tmp/unplug.out | sed 's/^/INFO   /' >>"$results"
}

# --all to two chips at once.
lane_all() {
    export TAVRIX_VENDOR_ID=$(lane_vendor 2)
    table=/tables/quesk_16x8_nasm.asm
    plug "$TAVRIX_VENDOR_ID" 0x0100 /tmp/all0.log
    first=$chip
    plug "$TAVRIX_VENDOR_ID" 0x01ff /tmp/all1.log
    second=$chip
    tavrix-table download "$table" --all >/tmp/all.out 2>&1
    status=$?
    unplug "$first"
    unplug "$second"
    dry_run "$table" >/tmp/all.dry
    check all "exit status 0 ($status), '2 of 2 chips ok'" ends_ok "$status" /tmp/all.out "2 of 2 chips ok"
    check all "both chips' reports identical to the dry run" \
        sh -c 'cmp -s /tmp/all.dry /tmp/all0.log && cmp -s /tmp/all.dry /tmp/all1.log'
    sed 's/^/INFO   /' /tmp/all.out >>"$results"
}

# A user who may not open the chip's node.
lane_access() {
    export TAVRIX_VENDOR_ID=$(lane_vendor 3)
    plug "$TAVRIX_VENDOR_ID" 0x0142 /tmp/access.log
    as_bench "tavrix-table devices" >/tmp/access.out 2>&1
    status=$?
    as_bench "tavrix-table download /tables/bevra_8x8.asm" >/tmp/access-download.out 2>&1
    unplug "$chip"
    check access "devices exits 0 ($status)" [ "$status" = 0 ]
    check access "'no Tavrix chip attached'" has /tmp/access.out "no Tavrix chip attached"
    check access "no vendor ID hint where a chip was seen" \
        lacks /tmp/access.out "hint: to look for another vendor ID"
    check access "the node named as not to be opened" has /tmp/access.out ": cannot be opened: "
    check access "the udev rule hint" has /tmp/access.out "udev rule"
    check access "nothing reached the chip" [ ! -s /tmp/access.log ]
    sed 's/^/INFO   /' /tmp/access.out >>"$results"
}

# For the watch started as $watcher, writing to OUT: plugs a chip (its
# reports to LOG0), waits until the watch has taken it, swaps it for a chip of
# product PRODUCT (reports to LOG1) and waits for the watch to end; $status is
# then the watch's exit status.
watch_two_chips() {
    out=$1 log0=$2 product=$3 log1=$4
    sleep 2
    plug "$TAVRIX_VENDOR_ID" 0x0100 "$log0"
    first=$chip
    for _ in $(seq 50); do grep -q "Tavrix 0" "$out" && break; sleep 0.1; done
    unplug "$first"
    plug "$TAVRIX_VENDOR_ID" "$product" "$log1"
    second=$chip
    for _ in $(seq 100); do kill -0 "$watcher" 2>/dev/null || break; sleep 0.1; done
    kill "$watcher" 2>/dev/null
    wait "$watcher"
    status=$?
    unplug "$second"
}

# --watch with no udev daemon: the kernel's own events.
lane_watch_kernel() {
    export TAVRIX_VENDOR_ID=$(lane_vendor 4)
    table=/tables/bevra_8x8.asm
    tavrix-table download "$table" --watch --count 2 >/tmp/watchk.out 2>/tmp/watchk.err &
    watcher=$!
    watch_two_chips /tmp/watchk.out /tmp/watchk0.log 0x0101 /tmp/watchk1.log
    dry_run "$table" >/tmp/watchk.dry
    check "watch, no udevd" "says it watches the kernel's events" has /tmp/watchk.err \
        "no udev daemon runs; watching the kernel's device events"
    check "watch, no udevd" "exit status 0 ($status), '2 of 2 chips ok'" \
        ends_ok "$status" /tmp/watchk.out "2 of 2 chips ok"
    check "watch, no udevd" "chips plugged in after it started took the table" \
        sh -c 'cmp -s /tmp/watchk.dry /tmp/watchk0.log && cmp -s /tmp/watchk.dry /tmp/watchk1.log'
    sed 's/^/INFO   /' /tmp/watchk.err /tmp/watchk.out >>"$results"
}

# With udevd: the group rule installed by the tool gives the bench user the
# chip, and --watch follows udev's events.
lane_udev() {
    # The desk user's rule, for the built-in vendor ID: what the package
    # installs.
    tavrix-table udev-rule --install >/tmp/install-uaccess.out 2>&1
    status=$?
    check "udev-rule --install" "exit status 0 ($status)" [ "$status" = 0 ]
    check "udev-rule --install" "/etc/udev/rules.d/70-tavrix.rules is the package's rule" \
        cmp -s /etc/package.rules /etc/udev/rules.d/70-tavrix.rules

    export TAVRIX_VENDOR_ID=$(lane_vendor 5)
    table=/tables/sylvo_16x8_combo.asm
    plug "$TAVRIX_VENDOR_ID" 0x0100 /tmp/udev-early.log
    early=$chip
    tavrix-table udev-rule --install --group plugdev >/tmp/install.out 2>&1
    status=$?
    check "udev-rule --install --group" "exit status 0 ($status)" [ "$status" = 0 ]
    check "udev-rule --install --group" "rule file in /etc/udev/rules.d" \
        grep -q 'GROUP="plugdev"' /etc/udev/rules.d/70-tavrix.rules
    udevadm settle --timeout=10
    as_bench "tavrix-table devices" >/tmp/udev-devices.out 2>&1
    check "udev-rule --install --group" "a chip plugged in before is listed for the bench user" \
        has /tmp/udev-devices.out "Tavrix 0: "
    unplug "$early"

    as_bench "tavrix-table download $table --watch --count 2" >/tmp/watchu.out 2>/tmp/watchu.err &
    watcher=$!
    watch_two_chips /tmp/watchu.out /tmp/watchu0.log 0x0180 /tmp/watchu1.log
    dry_run "$table" >/tmp/watchu.dry
    check "watch, udevd" "says it watches udev's events" has /tmp/watchu.err "watching udev's device events"
    check "watch, udevd" "exit status 0 ($status), '2 of 2 chips ok' for the bench user" \
        ends_ok "$status" /tmp/watchu.out "2 of 2 chips ok"
    check "watch, udevd" "both chips' reports identical to the dry run" \
        sh -c 'cmp -s /tmp/watchu.dry /tmp/watchu0.log && cmp -s /tmp/watchu.dry /tmp/watchu1.log'
    sed 's/^/INFO   /' /tmp/install.out /tmp/watchu.err /tmp/watchu.out >>"$results"
}

run_lane() {
    results=/tmp/results.$1
    : >"$results"
    "lane_$1"
}

lanes="types failures all access watch_kernel"
for lane in $lanes; do
    run_lane "$lane" &
done
wait
# udevd last: the lanes before must not see it.
/sbin/systemd-udevd --daemon --resolve-names=late 2>/tmp/udevd.err ||
    echo "FAIL udevd: $(cat /tmp/udevd.err)" >>/tmp/results.types
udevadm trigger --action=add
udevadm settle --timeout=10
run_lane udev
for lane in $lanes udev; do
    cat "/tmp/results.$lane"
done
echo DONE
poweroff -f
