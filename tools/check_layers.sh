#!/bin/sh
# Lists every #include that runs from a lower group up to a higher one; exits 1 when there is any.
# A lower group asks a higher one through an interface it declares itself (see docs/platform.md).
# Usage: check_layers.sh [SOURCE_DIR]
root=${1:-$(dirname "$0")/..}
cd "$root" || exit 2

# Lowest first. tools/, tests/ and bench/ sit on top of everything and are not checked.
groups="kestobitmap platform/core platform/io platform/paint platform/layout platform/controls
platform/backends platform/forms platform/stream platform/stock platform/a11y pack showcase launcher"

rank() {
  n=0
  for g in $groups; do
    case "$1" in "$g"/*) echo $n; return ;; esac
    n=$((n + 1))
  done
  echo -1
}

found=0
for g in $groups; do
  from=$(rank "$g/")
  for f in $(find "$g" -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) | sort) \
           $(find "$g" -mindepth 2 -type f \( -name '*.h' -o -name '*.cpp' \) | sort); do
    # Files in a nested group (platform/core inside platform) belong to that group only.
    [ "$(rank "$f")" = "$from" ] || continue
    for inc in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$f"); do
      to=$(rank "$inc")
      if [ "$to" -gt "$from" ]; then
        echo "$f -> $inc"
        found=$((found + 1))
      fi
    done
  done
done
echo "$found upward include(s)"
[ "$found" -eq 0 ]
