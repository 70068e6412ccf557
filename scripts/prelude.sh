# The start that scripts/run, test and soak and bench/run, measure and
# count-instructions share, sourced first. It stops a script at its first
# failure, sets root to the clone's folder and jobs to the number of
# processors, and brings the package lists and ensure_packages (packages.sh)
# and build_in.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
. "$root/scripts/packages.sh"

# Configures the build folder DIR of the clone with the CMake options given,
# then builds all of it, or only the targets after --target.
#   build_in DIR [CMAKE OPTIONS...] [--target TARGET...]
build_in() {
    local dir=$root/$1 options=() targets=()
    shift
    while [ $# -gt 0 ] && [ "$1" != --target ]; do
        options+=("$1")
        shift
    done
    if [ $# -gt 0 ]; then targets=("$@"); fi
    cmake -S "$root" -B "$dir" "${options[@]}" >/dev/null
    cmake --build "$dir" -j "$jobs" "${targets[@]}"
}
