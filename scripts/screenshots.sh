#!/usr/bin/env bash
# Pictures of the users and stores registers on a 1366x768 virtual X display, for a look by eye,
# and the register buttons' contrast checked on X11 as the tests check it offscreen:
# bash scripts/screenshots.sh [folder]   (default build/screenshots; needs a build in build/).
set -euo pipefail
REPO="$(cd "$(dirname "$0")/.." && pwd)"
OUT="$(realpath -m "${1:-$REPO/build/screenshots}")"
mkdir -p "$OUT"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
cd "$REPO/build/tests/app"
DZ_SCREENSHOTS="$OUT" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x768x24" \
  ./test_app --gtest_filter='Telas.*:TfModelo.RegisterButtonsReadWhetherEnabledOrNot'
echo "screenshots in $OUT"
