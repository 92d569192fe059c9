#!/usr/bin/env bash
# Unpacks the Debian source packages that the Windows build compiles oneTBB and zlib from, at the
# versions in debian-sources.txt, into FOLDER (default: build/debian-sources). apt-get needs a
# deb-src line; run as root, this adds one for the system's own Debian archive when none is set.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
folder=${1:-$root/build/debian-sources}
pins="$root/cmake/debian-sources.txt"

if ! grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "fetch-debian-sources: apt has no deb-src line; add one for Debian's archive" >&2
    exit 1
  fi
  sed -e 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
    >/etc/apt/sources.list.d/debian-src.sources
  apt-get update -q >/dev/null
fi
command -v dpkg-source >/dev/null || {
  echo "fetch-debian-sources: dpkg-source is missing; install dpkg-dev" >&2
  exit 1
}

mkdir -p "$folder"
cd "$folder"
while read -r package version; do
  [ -n "$package" ] || continue
  upstream=${version#*:}
  upstream=${upstream%-*}
  if [ -f "$package-$upstream/debian/changelog" ] &&
    head -n 1 "$package-$upstream/debian/changelog" | grep -qF "($version)"; then
    continue
  fi
  rm -rf "$package-$upstream"
  apt-get source -q --only-source "$package=$version" >/dev/null
done <"$pins"
echo "$folder"
