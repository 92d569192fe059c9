#!/usr/bin/env bash
# Every C++ source of the repository is as clang-format of the pinned major version writes it: one
# version for everybody, since another one lays out some lines differently.
# Usage: clang_format_test.sh VERSION SOURCE_DIR
set -euo pipefail
version=$1
source_dir=$2
clang_format=clang-format-$version

fail() {
  echo "clang_format_test: $*" >&2
  exit 1
}

command -v "$clang_format" >/dev/null ||
  fail "$clang_format is missing; install it with: sudo apt-get install $clang_format" \
    "(./run --test installs it when run as root)"
reported=$("$clang_format" --version)
case "$reported" in
  *"clang-format version $version."*) ;;
  *) fail "$clang_format is not clang-format $version: it reports '$reported'" ;;
esac

# The sources of the repository: tracked, or new and not ignored; not those deleted.
cd "$source_dir"
listed=$(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.hpp') ||
  fail "git cannot list the sources of $source_dir"
sources=()
while IFS= read -r source; do
  [ -f "$source" ] && sources+=("$source")
done <<<"$listed"
[ ${#sources[@]} -gt 0 ] || fail "no C++ source in $source_dir"
echo "checking ${#sources[@]} sources with $reported"
"$clang_format" --dry-run --Werror "${sources[@]}"
