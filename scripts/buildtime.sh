#!/usr/bin/env bash
# The build-time figure: a fresh clone built from nothing on two cores without a compiler
# cache, then the whole test suite on the same two cores. Prints the clean-build time, the
# test time, the ten slowest translation units and the ten slowest test programs.
#
#   bash scripts/buildtime.sh [REPOSITORY [REVISION]]
#
# REPOSITORY defaults to this checkout, REVISION to its HEAD. Extra CMake options go in
# DZ_BUILDTIME_CMAKE_ARGS; DZ_BUILDTIME_CORES picks the cores (default 0,1); DZ_BUILDTIME_KEEP=1
# keeps the clone and its build folder (default: removed at the end, they take gigabytes).
set -euo pipefail
HERE="$(cd "$(dirname "$0")/.." && pwd)"
SRC="${1:-$HERE}"
REV="${2:-$(git -C "$SRC" rev-parse HEAD)}"
CORES="${DZ_BUILDTIME_CORES:-0,1}"
JOBS=$(( $(tr ',' '\n' <<<"$CORES" | wc -l) ))
WORK="$(mktemp -d "${TMPDIR:-/tmp}/dz-buildtime.XXXXXX")"
if [ "${DZ_BUILDTIME_KEEP:-0}" != 1 ]; then
  trap 'rm -rf "$WORK"' EXIT
fi

export CCACHE_DISABLE=1
# The outside checkers the tests use when present (installed by .ci/run), as CI runs them.
export DZ_NPM_NFE="${DZ_NPM_NFE:-/tmp/dz-npm-nfe}"
export DZ_NPM_CHECK="${DZ_NPM_CHECK:-/tmp/dz-npm-boleto}"
export DZ_NPM_CHECK_DIR="${DZ_NPM_CHECK_DIR:-$DZ_NPM_CHECK}"
export DZ_NPM_LABELS="${DZ_NPM_LABELS:-/tmp/dz-npm-labels}"

now() { date +%s.%N; }
secs() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", b - a }'; }
load() { cut -d' ' -f1-3 /proc/loadavg; }

git clone --quiet "$SRC" "$WORK/src"
git -C "$WORK/src" checkout --quiet --detach "$REV"
cd "$WORK/src"
if [ -f .ci/firebird-server.sh ]; then
  # shellcheck source=/dev/null
  source .ci/firebird-server.sh
  start_firebird_server >/dev/null
fi

echo "revision $(git rev-parse --short HEAD), cores $CORES, $(nproc) on the machine, load $(load)"
t0=$(now)
# shellcheck disable=SC2086
taskset -c "$CORES" cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
  ${DZ_BUILDTIME_CMAKE_ARGS:-} >"$WORK/configure.log"
t1=$(now)
load_build_start=$(load)
# The processor time of the build (user and system, all compilers and linkers added up) tells
# the work apart from what other loads on the machine added to the wall-clock time.
TIMEFORMAT='%U %S'
{ time taskset -c "$CORES" cmake --build build -j"$JOBS" >"$WORK/build.log" 2>&1; } 2>"$WORK/build.cpu" \
  || { tail -40 "$WORK/build.log"; exit 1; }
t2=$(now)
build_cpu=$(awk '{ printf "%.0f", $1 + $2 }' "$WORK/build.cpu")
load_build_end=$(load)
targets=$(grep -c '^\[' "$WORK/build.log" || true)
cd build
# From here on a failing test or a cut pipe (head) must not stop the report.
set +e +o pipefail
taskset -c "$CORES" ctest --output-on-failure -j"$JOBS" >"$WORK/test.log" 2>&1
test_rc=$?
t3=$(now)
load_test_end=$(load)

echo
echo "configure            $(secs "$t0" "$t1") s"
echo "clean build          $(secs "$t1" "$t2") s  ($targets build steps; load $load_build_start at start, $load_build_end at end)"
echo "build processor time $build_cpu s"
echo "tests                $(secs "$t2" "$t3") s  (load $load_test_end at end)"
grep -E '^[0-9]+% tests passed|^Total Test time' "$WORK/test.log" || true
if [ "$test_rc" != 0 ]; then
  echo "failed tests:"
  sed -n '/The following tests FAILED/,$p' "$WORK/test.log" | sed 1d | head -30
fi

echo
echo "ten slowest translation units (s)"
# .ninja_log: start and end in ms, then the output; the last line of a target counts.
awk -F'\t' 'NR > 1 && $4 ~ /\.o$/ { t[$4] = ($2 - $1) / 1000 }
  END { for (o in t) printf "%8.1f  %s\n", t[o], o }' .ninja_log | sort -rn | head -10
echo
echo "ten slowest link steps (s)"
awk -F'\t' 'NR > 1 && $4 !~ /\.o$/ && $4 !~ /\.a$/ && $4 !~ /autogen|\.h$|\.cpp$|\.gch$|\.pch$|\.stamp$/ {
    t[$4] = ($2 - $1) / 1000 }
  END { for (o in t) printf "%8.1f  %s\n", t[o], o }' .ninja_log | sort -rn | head -10

echo
echo "ten slowest test programs (s, their tests added up; tests, program)"
ctest --show-only=json-v1 > "$WORK/tests.json"
python3 - "$WORK/tests.json" Testing/Temporary/CTestCostData.txt <<'EOF'
import json, os, sys
tests = json.load(open(sys.argv[1]))["tests"]
program = {t["name"]: os.path.basename(t["command"][0]) if t.get("command") else "?" for t in tests}
total, count = {}, {}
for line in open(sys.argv[2]):
    parts = line.split()
    if line.startswith("---") or len(parts) < 3:
        break
    name, cost = " ".join(parts[:-2]), float(parts[-1])
    p = program.get(name, "?")
    total[p] = total.get(p, 0.0) + cost
    count[p] = count.get(p, 0) + 1
for p in sorted(total, key=total.get, reverse=True)[:10]:
    print(f"{total[p]:8.1f}  {count[p]:5d}  {p}")
EOF
exit "$test_rc"
