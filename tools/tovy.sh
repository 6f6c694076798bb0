#!/usr/bin/env bash
# Installs what is missing, builds, then starts the calendar (run) or runs
# the whole test suite (test). Fast when everything is already in place.
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-}"
case "$mode" in run|test) ;; *) echo "usage: $0 run|test" >&2; exit 2 ;; esac

# make too, for CMake's default generator: a build/ configured by hand.
packages=(g++ cmake ninja-build make pkg-config qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-wayland
          libgl1-mesa-dev fonts-ipafont-gothic)
if [ "$mode" = test ]; then
    packages+=(xvfb xauth xdotool x11-utils x11-apps faketime openbox weston)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || missing+=("$p")
done
if [ "${#missing[@]}" -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq "${missing[@]}"
fi

# build/ is made with Ninja the first time; a build/ that another generator
# configured (CMake's default one, by hand) is used as it is.
generator=(-G Ninja)
[ -f build/CMakeCache.txt ] && generator=()

# Make builds one file at a time unless told otherwise; Ninja uses every
# core by itself.
build() {
    local parallel=()
    grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja$' build/CMakeCache.txt || parallel=(--parallel "$(nproc)")
    cmake --build build "${parallel[@]}" "$@"
}

if [ "$mode" = run ]; then
    # A first run builds the program alone, not the tests.
    [ -f build/CMakeCache.txt ] || cmake -S . -B build "${generator[@]}"
    build --target tovy
    exec build/bin/tovy
fi
cmake -S . -B build "${generator[@]}" -DBUILD_TESTING=ON -DTOVY_BUILD_BENCH=ON
build
cd build
ctest --output-on-failure -j"$(nproc)"
