#!/usr/bin/env bash
# Boots Debian's kernel under qemu's software emulation with a small
# initramfs: busybox, the HID modules, udevd, the built tool with its
# libraries and a chip emulator on /dev/uhid. The guest runs guest_steps.sh
# and writes one PASS or FAIL line per step to the serial console; this side
# prints them and fails when any step failed or the guest never finished.
#
#   kernel_test.sh TOOL EMULATOR TABLES_DIR WORK_DIR VENDOR_ID PACKAGE_RULE
#
# Exits 77 (a skip) with a line saying why where the guest cannot run: no
# qemu, no static busybox, no kernel package to fetch.
set -euo pipefail

tool=$1 emulator=$2 tables=$3 work=$4 vendor=$5 package_rule=$6
here=$(cd "$(dirname "$0")" && pwd)
started=$(date +%s.%N)

skip() {
    echo "SKIP: kernel test: $*"
    exit 77
}

command -v qemu-system-x86_64 >/dev/null || skip "qemu-system-x86_64 is not installed (package qemu-system-x86)"
busybox=/bin/busybox
[[ -x $busybox ]] && ! ldd "$busybox" >/dev/null 2>&1 || skip "no static busybox at $busybox (package busybox-static)"
udevadm=$(command -v udevadm || true)
[[ -n $udevadm ]] || skip "udevadm is not installed (package udev)"

mkdir -p "$work"
kernel_dir=$work/kernel
# The kernel package is fetched and unpacked here, once: the host's own boot
# files are never touched.
if ! compgen -G "$kernel_dir/boot/vmlinuz-*" >/dev/null; then
    rm -rf "$kernel_dir" "$work/deb"
    mkdir -p "$work/deb"
    image=$(apt-cache depends linux-image-amd64 2>/dev/null |
        awk '/Depends: linux-image-[0-9]/ { print $2; exit }')
    [[ -n $image ]] || skip "apt knows no linux-image-amd64"
    (cd "$work/deb" && apt-get download "$image" >/dev/null 2>&1) ||
        skip "cannot fetch $image with apt-get download"
    dpkg -x "$work"/deb/"$image"_*.deb "$kernel_dir"
    rm -rf "$work/deb"
fi
vmlinuz=$(compgen -G "$kernel_dir/boot/vmlinuz-*" | head -n1)
modules=$(compgen -G "$kernel_dir/lib/modules/*" | head -n1)

# The initramfs, built afresh each run from what the build made.
root=$work/root
rm -rf "$root"
mkdir -p "$root"/{bin,sbin,dev,proc,sys,run,tmp,etc/udev/rules.d,lib/modules,tables,home/bench}
cp "$busybox" "$root/bin/busybox"
for applet in $("$busybox" --list); do
    [[ -e $root/bin/$applet ]] || ln -s busybox "$root/bin/$applet"
done

# A module's dependencies come before it, each loaded once.
declare -A loaded=()
load_order=()
add_module() {
    local name=$1 file dep
    [[ -n ${loaded[$name]:-} ]] && return
    loaded[$name]=1
    file=$(find "$modules/kernel" -name "$name.ko" -o -name "${name//_/-}.ko" | head -n1)
    [[ -n $file ]] || { echo "kernel test: no module $name in $modules" >&2; exit 1; }
    for dep in $(grep -a -o 'depends=[a-z0-9_,-]*' "$file" | head -n1 | cut -d= -f2 | tr , ' '); do
        add_module "$dep"
    done
    cp "$file" "$root/lib/modules/"
    load_order+=("$(basename "$file")")
}
for module in hid uhid hid-generic; do
    add_module "$module"
done
printf '%s\n' "${load_order[@]}" >"$root/lib/modules/order"

# Programs with every library ldd names, the loader included, at the same
# paths as here.
copy_with_libraries() {
    local program=$1 target=$2 lib
    cp -L "$program" "$root$target"
    for lib in $(ldd "$program" | grep -o '/[^ ]*'); do
        [[ -e $root$lib ]] && continue
        mkdir -p "$root$(dirname "$lib")"
        cp -L "$lib" "$root$lib"
    done
}
copy_with_libraries "$tool" /bin/tavrix-table
copy_with_libraries "$udevadm" /bin/udevadm
ln -s /bin/udevadm "$root/sbin/systemd-udevd"
cp "$emulator" "$root/bin/tavrix-chip-emulator"
cp "$tables"/bevra_8x8.asm "$tables"/mirsk_8x8.asm "$tables"/pentra_16x8_macros.asm \
    "$tables"/quesk_16x8_nasm.asm "$tables"/sylvo_16x8_combo.asm "$root/tables/"
cp "$here/guest_steps.sh" "$root/init"
chmod 755 "$root/init"
echo "$vendor" >"$root/etc/tavrix-vendor"
cp "$package_rule" "$root/etc/package.rules"
# The bench user, who may not open a chip until a rule lets plugdev do so.
printf 'root:x:0:0:root:/:/bin/sh\nbench:x:1000:1000:bench:/home/bench:/bin/sh\n' >"$root/etc/passwd"
printf 'root:x:0:\nplugdev:x:46:bench\nbench:x:1000:\n' >"$root/etc/group"
chown 1000:1000 "$root/home/bench"
chmod 1777 "$root/tmp"

initrd=$work/initrd.cpio
(cd "$root" && find . | "$busybox" cpio -o -H newc 2>/dev/null) >"$initrd"
built=$(date +%s.%N)

console=$work/console.log
rm -f "$console"
# Software emulation only: the test runs where no KVM is offered.
status=0
timeout 150 qemu-system-x86_64 -accel tcg,thread=multi -cpu max -smp 4 -m 1536 \
    -kernel "$vmlinuz" -initrd "$initrd" \
    -append "console=ttyS0 quiet loglevel=3 panic=-1 rdinit=/init" \
    -display none -monitor none -serial "file:$console" -no-reboot \
    </dev/null 2>"$work/qemu.err" || status=$?
finished=$(date +%s.%N)
# qemu that never got the guest going (no emulator to be had here, a
# sandbox without the memory) is no fault of the program.
if [[ $status -ne 0 && $status -ne 124 && ! -s $console ]]; then
    skip "qemu could not run here (status $status): $(head -c 300 "$work/qemu.err")"
fi
[[ $status -eq 0 ]] || echo "kernel test: qemu ended with status $status"

tr -d '\r' <"$console" | grep -E '^(PASS|FAIL|INFO) ' || true
awk -v s="$started" -v b="$built" -v f="$finished" 'BEGIN {
    printf "kernel test: initramfs built in %.1f s, guest ran %.1f s, %.1f s in all\n", b - s, f - b, f - s }'
if ! tr -d '\r' <"$console" | grep -q '^DONE$'; then
    echo "kernel test: the guest did not finish; its console:"
    tail -n 40 "$console"
    exit 1
fi
if tr -d '\r' <"$console" | grep -q '^FAIL '; then
    exit 1
fi
echo "kernel test: $(tr -d '\r' <"$console" | grep -c '^PASS ') steps passed"
