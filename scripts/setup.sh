#!/usr/bin/env bash
# Shared set-up of ./run and ./test: packages, configure, build. Arguments
# name the targets to build (default: everything).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(qt6-base-dev qt6-translations-l10n cmake ninja-build g++ pkg-config
          libgtest-dev libgmock-dev libbenchmark-dev libgl-dev
          fonts-liberation2 fonts-dejavu-core poppler-utils
          hunspell hunspell-en-us hunspell-de-de)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Let moc look at every header again: a header that gained Q_OBJECT after the
# build folder was made is otherwise missed and the link fails. Unchanged
# headers are not compiled again.
find build -path '*_autogen/timestamp' -delete 2>/dev/null || true

targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j "$(nproc)" "${targets[@]}"
