#!/usr/bin/env bash
# Builds the suite and its Debian package, quillon_<version>_<arch>.deb, in
# build-package/. Install it with: sudo apt install ./build-package/quillon_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILLON_TESTS=OFF
cmake --build build-package
(cd build-package && cpack -G DEB)
ls -1 "$PWD"/build-package/quillon_*.deb
