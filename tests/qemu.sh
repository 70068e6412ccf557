#!/bin/sh
# Runs an arm64 program on this machine under qemu's user-mode emulation,
# with the arm64 libraries of Debian's multiarch folders (-L /): the emulator
# CMake prepends to the cross-built tests.
#   qemu.sh PROGRAM [ARGS...]
for qemu in qemu-aarch64-static qemu-aarch64; do
    command -v "$qemu" >/dev/null && exec "$qemu" -L / "$@"
done
echo "qemu.sh: no qemu-aarch64 here (Debian's qemu-user-static has it)" >&2
exit 127
