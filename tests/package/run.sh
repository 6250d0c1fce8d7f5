#!/usr/bin/env bash
# Uses a build as an application developer would: installs it into a fresh prefix, checks that the
# installed headers stand on their own (none includes Cairo or a header left uninstalled), links a program
# and the README's hello through pkg-config alone, then configures and builds examples/hello with find_package and runs its
# headless test.
#   run.sh BUILD_DIR SOURCE_DIR OUT_DIR
# CXX, CXXFLAGS and LDFLAGS, when set, are used for every compile and link (a sanitizer build needs its
# flags in the programs too).
set -euo pipefail
build=$1 src=$2 out=$3
prefix=$out/prefix
version=$(sed -n 's/^project(KestoControls VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
cxx=${CXX:-c++}
jobs=$(($(nproc) < 8 ? $(nproc) : 8))
step() { echo "== $*"; }
fail() { echo "package: FAIL: $*" >&2; exit 1; }

rm -rf "$out"
mkdir -p "$out"
step "install into $prefix"
cmake --install "$build" --prefix "$prefix" >"$out/install.log"
inc=$prefix/include/kesto
[ -d "$inc/pack" ] || fail "no headers under $inc"

step "installed headers: no Cairo, no uninstalled includes"
if grep -rlE '#include *[<"]cairo' "$inc"; then fail "the headers above include Cairo"; fi
missing=$(grep -rhoE '^#include "[^"]+"' "$inc" | sed 's/^#include "//; s/"$//' | sort -u |
  while read -r h; do [ -f "$inc/$h" ] || echo "$h"; done)
[ -z "$missing" ] || fail "installed headers include what is not installed: $missing"

configure() { # configure SOURCE BUILD: a project that finds the package in the prefix
  cmake -S "$1" -B "$2" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_CXX_FLAGS="${CXXFLAGS:-}" -DCMAKE_EXE_LINKER_FLAGS="${LDFLAGS:-}" >"$2.log" 2>&1 ||
    { cat "$2.log"; fail "configuring $1"; }
}

step "every installed header compiles on its own"
configure "$src/tests/package/headers" "$out/headers"
cmake --build "$out/headers" -j"$jobs" >"$out/headers-build.log" 2>&1 || { tail -40 "$out/headers-build.log"; fail "headers"; }

step "a program linked through pkg-config"
pcdir=$(dirname "$(find "$prefix" -name kestocontrols.pc | head -1)")
flags=$(PKG_CONFIG_PATH=$pcdir pkg-config --cflags --libs kestocontrols) || fail "pkg-config kestocontrols"
# shellcheck disable=SC2086
"$cxx" -std=c++20 ${CXXFLAGS:-} "$src/tests/package/pc_program.cpp" -o "$out/pc_program" $flags ${LDFLAGS:-} ||
  fail "linking through pkg-config"
LD_LIBRARY_PATH=$prefix/lib${LD_LIBRARY_PATH:+:$LD_LIBRARY_PATH} "$out/pc_program" "$version" || fail "the program's version"

step "the README's hello compiles and links the same way"
awk '/^## Use it in your program/ { on = 1 } on && /^```cpp/ { code = 1; next } code && /^```/ { exit } code' \
  "$src/README.md" >"$out/readme_hello.cpp"
[ -s "$out/readme_hello.cpp" ] || fail "no C++ example in the README's \"Use it in your program\""
# shellcheck disable=SC2086
"$cxx" -std=c++20 -Wall -Wextra ${CXXFLAGS:-} "$out/readme_hello.cpp" -o "$out/readme_hello" $flags ${LDFLAGS:-} ||
  fail "the README's hello"

step "examples/hello through find_package"
configure "$src/examples/hello" "$out/hello"
cmake --build "$out/hello" -j"$jobs" >"$out/hello-build.log" 2>&1 || { tail -40 "$out/hello-build.log"; fail "building hello"; }
(cd "$out/hello" && ctest --output-on-failure) || fail "hello's test"
