#!/usr/bin/env bash
# bench/count-instructions --arm64: instructions per scene pass at 0, 23, 35
# and 102 words of the arm64 build under qemu-aarch64, and of this machine's
# build under qemu-x86_64, counted alike by qemu's plugin "insn" (built here
# from the source package of the qemu in use). qemu counts a whole run only:
# each figure is the difference of two runs of bench/SceneBench.cpp's
# BM_CountedPasses that differ in their number of passes alone, divided by
# that number. Instructions, not times: what qemu's timing shows is qemu's.
. "$(dirname "$0")/../scripts/prelude.sh"
ensure_architecture arm64
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${BENCH_PACKAGES[@]}" \
    "${ARM64_PACKAGES[@]}" "${ARM64_BENCH_PACKAGES[@]}"
# Only a qemu built with its plugin interface has the "plugin" log item:
# Debian 12's qemu-user has it; Debian 13's is linked statically, without it.
# (qemu ends its list of log items with status 1.)
log_items=$(qemu-aarch64 -d help 2>&1 || true)
if ! grep -q '^plugin ' <<<"$log_items"; then
    echo "bench/count-instructions --arm64: this qemu-aarch64 cannot load plugins" \
        "(Debian 13's qemu-user is linked statically, without them); Debian 12's can" >&2
    exit 1
fi
options=(-DCMAKE_BUILD_TYPE=Release -DLETTERFALL_BENCH=ON -DLETTERFALL_TESTS=OFF)
build_in build-bench "${options[@]}" --target scene_bench >/dev/null
build_in build-bench-arm64 "${options[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/aarch64-linux-gnu.cmake" --target scene_bench >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The plugin, built once into build-bench-arm64/ for the qemu in use: its
# source file and the plugin interface's header, from qemu's source package.
version=$(dpkg-query -W -f='${source:Version}' qemu-user)
plugin=$root/build-bench-arm64/qemu-$version/libinsn.so
if [ ! -e "$plugin" ]; then
    echo "Building qemu's plugin insn from qemu $version's sources"
    ensure_source_entries qemu
    source=$(dirname "$plugin")/source
    rm -rf "$source"
    mkdir -p "$source"
    (cd "$source" && apt-get source --download-only "qemu=$version" >download.log 2>&1) ||
        { cat "$source/download.log" >&2; exit 1; }
    tar -xJf "$source"/qemu_*.orig.tar.xz -C "$source" --wildcards --no-anchored \
        include/qemu/qemu-plugin.h 'plugin*/insn.c'
    # shellcheck disable=SC2046 # glib's flags are words
    gcc -shared -fPIC -O2 $(pkg-config --cflags glib-2.0) -I "$source"/qemu-*/include/qemu \
        "$source"/qemu-*/tests/*plugin*/insn.c -o "$plugin"
    rm -rf "$source"
fi

# count QEMU PROGRAM WORDS PASSES -> the instructions of one whole run.
count() {
    LETTERFALL_BENCH_PASSES=$4 "$root/tests/with-x11.sh" "$1" -L / \
        -plugin "$plugin",inline=on -d plugin -D "$work/log" "$2" \
        --benchmark_filter="BM_CountedPasses/$3/" >"$work/out" 2>&1 ||
        { cat "$work/out" >&2; exit 1; }
    sed -n 's/^insns: //p' "$work/log"
}
few=20 many=1020
printf '%-9s %26s %26s\n' "" "arm64 (qemu-aarch64)" "amd64 (qemu-x86_64)"
for words in 0 23 35 102; do
    line=$(printf '%3d words' "$words")
    for run in "qemu-aarch64 $root/build-bench-arm64/bench/scene_bench" \
        "qemu-x86_64 $root/build-bench/bench/scene_bench"; do
        read -r qemu program <<<"$run"
        first=$(count "$qemu" "$program" "$words" "$few")
        second=$(count "$qemu" "$program" "$words" "$many")
        line+=$(awk -v d=$((second - first)) -v n=$((many - few)) \
            'BEGIN { printf " %14.0f a pass       ", d / n }')
    done
    echo "$line"
done
