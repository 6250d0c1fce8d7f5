#!/usr/bin/env bash
# Set-up entry point: installs missing Debian packages, builds, then starts the showcase or runs every test.
#   ./kesto.sh showcase          build and start the showcase
#   ./kesto.sh test [--sanitize|--clang]
#                                build and run every test (ASan + UBSan with --sanitize, built by clang with --clang)
#   ./kesto.sh soak [--sanitize]  an hour of the installer and the animation window on the virtual clock
#   ./kesto.sh fuzz [SECONDS]    run every libFuzzer target for SECONDS (60) where clang is installed
#   ./kesto.sh goldens           write the golden pictures of the showcase anew after an intended change
set -euo pipefail
cd "$(dirname "$0")"

# What building and running the libraries and the showcase needs, then what the tests, benchmarks, the
# clang build and the real-window checks add.
PACKAGES=(build-essential cmake pkg-config libsdl2-dev libcairo2-dev libfreetype-dev libharfbuzz-dev
  libfontconfig-dev libunibreak-dev libpng-dev libx11-dev libatk1.0-dev libatk-bridge2.0-dev fonts-dejavu-core
  fonts-droid-fallback)
TEST_PACKAGES=(clang libgtest-dev libgmock-dev libbenchmark-dev xvfb x11-utils xauth imagemagick xdotool
  libxfixes-dev dbus at-spi2-core python3-pyatspi)
# A build for the tests configures everything the project has.
TEST_BUILD=(-DKESTO_BUILD_TESTS=ON -DKESTO_BUILD_SHOWCASE=ON -DKESTO_BUILD_TOOLS=ON)

install_missing() { # install_missing PACKAGE...
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

build() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j"$(nproc)"
}

cmd=${1:-}
case "$cmd" in
  showcase)
    install_missing "${PACKAGES[@]}"
    # Only the showcase: no tests or benchmarks, so neither GoogleTest nor Google Benchmark is needed.
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTO_BUILD_SHOWCASE=ON -DKESTO_BUILD_TESTS=OFF \
      -DKESTO_BENCH=OFF >/dev/null
    cmake --build build -j"$(nproc)" --target kesto-showcase
    root=$PWD
    # Pictures and sounds are read from the working directory.
    cd showcase/data
    exec "$root/build/launcher/kesto-showcase"
    ;;
  test)
    install_missing "${PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    dir=build
    extra=(-DKESTO_BENCH=ON)
    case "${2:-}" in
      --sanitize)
        dir=build-asan
        extra=(-DKESTO_SANITIZE=ON -DKESTO_BENCH=OFF)
        ;;
      --clang)
        dir=build-clang
        export CC=clang CXX=clang++
        ;;
    esac
    build "$dir" "${TEST_BUILD[@]}" "${extra[@]}"
    cd "$dir"
    ctest --output-on-failure -j"$(nproc)" --timeout 600 -LE soak
    ;;
  soak)
    install_missing "${PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    dir=build
    [ "${2:-}" = "--sanitize" ] && dir=build-asan
    [ "$dir" = build-asan ] && build "$dir" "${TEST_BUILD[@]}" -DKESTO_SANITIZE=ON -DKESTO_BENCH=OFF ||
      build "$dir" "${TEST_BUILD[@]}"
    cd "$dir"
    ctest --output-on-failure -V -L soak
    ;;
  fuzz)
    install_missing "${PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    exec tests/fuzz/run_all.sh "${2:-60}"
    ;;
  goldens)
    install_missing
    build build
    cmake --build build --target update-goldens
    # What changed is for the eye to judge before it is committed.
    git status --short tests/golden/pictures
    ;;
  *)
    echo "usage: $0 showcase | test [--sanitize|--clang] | soak [--sanitize] | fuzz [SECONDS] | goldens" >&2
    exit 2
    ;;
esac
