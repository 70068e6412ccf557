#!/bin/sh
# Runs an arm64 program on this machine under qemu's user-mode emulation,
# with the arm64 libraries of Debian's multiarch folders (-L /): the emulator
# CMake prepends to the cross-built tests.
#   qemu.sh PROGRAM [ARGS...]
command -v qemu-aarch64 >/dev/null && exec qemu-aarch64 -L / "$@"
echo "qemu.sh: no qemu-aarch64 here (Debian's qemu-user has it)" >&2
exit 127
