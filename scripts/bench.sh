#!/usr/bin/env bash
# Runs every benchmark at full size, one after another, against a throw-away private MariaDB,
# and prints one table: benchmark, measure, ratio median (min-max), goal, met or not, load.
#   bash scripts/bench.sh [NAME...]        (names such as bench_tonkho; default: every one)
# Settings (environment):
#   QELVO_BENCH_LAN   runs of each benchmark (default 1); the ratio's median and range are
#                     taken over the runs, and over the per-run ratios a benchmark prints
#   QELVO_BUILD_DIR   the build (default build/); it must hold the benchmarks
#   QELVO_BENCH_LOG   folder for each run's output (default a temporary folder, kept)
#   QELVO_BENCH_CO    k > 1: the lists' benchmarks (LISTS below; the default set then) run at
#                     their size and at k times their data, and each list's growth is read:
#                     its time at k at most 1.3 times k times its time at 1, or 1.3 times it
#                     for a capped register (the same rows at both sizes). The benchmarks of
#                     BIG below run at k too, and otherwise (named alone as well) at five
#                     times their data besides their size.
#   QELVO_BENCH_KIEU  the lists' benchmarks run both sides under their main window's style sheet
#                     (default 1; 0 leaves them unstyled)
#   QELVO_BENCH_LENH  1: each benchmark also runs under callgrind (QELVO_BENCH_LENH_LAN runs a
#                     side, default 3), and the client instructions of both sides are printed
#                     beside the wall ratio, with its goal: a figure a busy machine cannot swing
# The benchmarks run under X when DISPLAY is set (the start-up goal is read there), else
# offscreen. Run it on a quiet machine: the load is printed beside every figure.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${QELVO_BUILD_DIR:-$ROOT/build}"
LAN="${QELVO_BENCH_LAN:-1}"
CO="${QELVO_BENCH_CO:-1}"
LENH="${QELVO_BENCH_LENH:-0}"
# The benchmarks of lists, whose data grows with QELVO_BENCH_CO.
LISTS=(bench_hosobanvt bench_timkhachhang bench_dsnhanvien bench_quanlyluong bench_tonkho bench_khachhang
       bench_dathang bench_dsnhansu bench_phutungno)
# The benchmarks whose goals are read at five times a large dealership's data as well: the
# reconnect with every list open.
BIG=(bench_matketnoi)
LOG="${QELVO_BENCH_LOG:-$(mktemp -d /tmp/qelvo-bench.XXXXXX)}"
mkdir -p "$LOG"

if [ "$#" -gt 0 ]; then
  BENCHES=("$@")
elif [ "$CO" -gt 1 ]; then
  BENCHES=()
  for b in "${LISTS[@]}" "${BIG[@]}"; do [ -x "$BUILD/bin/$b" ] && BENCHES+=("$b"); done
else
  BENCHES=()
  for f in "$BUILD"/bin/bench_*; do
    b="$(basename "$f")"
    # The start-up benchmark's two children run under it.
    case "$b" in bench_khoidong_chuongtrinh|bench_hopthoairong) continue ;; esac
    [ -x "$f" ] && BENCHES+=("$b")
  done
fi
[ "${#BENCHES[@]}" -gt 0 ] || { echo "no benchmarks under $BUILD/bin: build first" >&2; exit 1; }
if [ "$LENH" = 1 ] && ! command -v valgrind >/dev/null; then
  echo "QELVO_BENCH_LENH=1 counts instructions under callgrind: install valgrind (apt-get install valgrind)" >&2
  exit 1
fi


export QELVO_DB_DATA="$(mktemp -d /tmp/qelvo-benchdb.XXXXXX)"
export QELVO_DB_PORT="${QELVO_BENCH_DB_PORT:-$(bash "$ROOT/scripts/db.sh" free-port)}"
cleanup() {
  bash "$ROOT/scripts/db.sh" stop >/dev/null 2>&1 || true
  rm -rf "$QELVO_DB_DATA"
}
trap cleanup EXIT
bash "$ROOT/scripts/db.sh" start >/dev/null
BENCH_PASS="bench-$RANDOM$RANDOM"
bash "$ROOT/scripts/db.sh" grant qelvo_bench "$BENCH_PASS" >/dev/null
export QELVO_TEST_DB_HOST=127.0.0.1 QELVO_TEST_DB_PORT="$QELVO_DB_PORT"
export QELVO_TEST_DB_USER=qelvo_bench QELVO_TEST_DB_PASS="$BENCH_PASS"
export QELVO_DB_SOURCE_DIR="$ROOT/db"
unset QELVO_BENCH_NHO BENCH_ROWS BENCH_RUNS
if [ -n "${DISPLAY:-}" ]; then export QT_QPA_PLATFORM=xcb; else export QT_QPA_PLATFORM=offscreen; fi

unset QELVO_BENCH_CO QELVO_BENCH_SO_LAN
la_ds() { local x; for x in "${LISTS[@]}"; do [ "$x" = "$1" ] && return 0; done; return 1; }
la_lon() { local x; for x in "${BIG[@]}"; do [ "$x" = "$1" ] && return 0; done; return 1; }
TEN_RIENG="$#"
# One run of benchmark $1 at size factor $2, its output under the name $3; $4 = cg under callgrind.
chay() {
  local b="$1" co="$2" ten="$3" cg="${4:-}" rc=0
  local env=(QELVO_BENCH_CO="$co")
  # A list is timed as the program shows it: under its main window's style sheet.
  la_ds "$b" && env+=(QELVO_BENCH_KIEU="${QELVO_BENCH_KIEU:-1}")
  local cmd=("./$b")
  if [ -n "$cg" ]; then
    env+=(QELVO_BENCH_SO_LAN="${QELVO_BENCH_LENH_LAN:-3}")
    rm -f "$LOG/$ten.cg".*
    cmd=(valgrind --tool=callgrind --callgrind-out-file="$LOG/$ten.cg.%p" "./$b")
  fi
  ( cd "$BUILD/bin" && env "${env[@]}" "${cmd[@]}" ) >"$LOG/$ten.out" 2>"$LOG/$ten.err" || rc=$?
  echo "$rc" >"$LOG/$ten.rc"
  cut -d' ' -f1 /proc/loadavg >"$LOG/$ten.load"
}
RUNS=()
for b in "${BENCHES[@]}"; do
  sizes=(1)
  if [ "$CO" -gt 1 ] && { la_ds "$b" || la_lon "$b"; }; then sizes=(1 "$CO");
  elif la_lon "$b"; then sizes=(1 5); fi
  for co in "${sizes[@]}"; do
    name="$b"; [ "$co" -gt 1 ] && name="$b@x$co"
    RUNS+=("$name")
    for lan in $(seq 1 "$LAN"); do
      echo "running $name ($lan/$LAN) ..." >&2
      chay "$b" "$co" "$name.$lan"
    done
    if [ "$LENH" = 1 ]; then
      echo "running $name under callgrind ..." >&2
      chay "$b" "$co" "$name.cg" cg
    fi
  done
done

python3 - "$LOG" "$LAN" "$CO" "${RUNS[@]}" <<'PY'
import re, sys, statistics, glob
log, lan, co, benches = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:]
num = r'([0-9]+(?:\.[0-9]+)?)'
pats = [
    # Bench::inMucTieu: "label  ratio R  goal <= G  met  (load L)"
    (re.compile(r'^(.+?)\s+ratio\s+' + num + r'\s+goal <= ' + num + r'\s+(met|NOT met)\s+\(load ' + num + r'\)'),
     lambda m: [(m.group(1).strip(), float(m.group(2)), m.group(3), m.group(5))]),
    (re.compile(r'^(stock import vs bare batched load): ' + num + r'x .*goal <= ' + num + r'x'),
     lambda m: [(m.group(1), float(m.group(2)), m.group(3), None)]),
    (re.compile(r'^(import peak memory):.*: ' + num + r'x; goal <= ' + num + r'x'),
     lambda m: [(m.group(1) + ', 600,000 / 6,000 rows', float(m.group(2)), m.group(3), None)]),
    (re.compile(r'^a .* workbook of \d+ (\S+) shared strings.*peak ' + num + r' MB; goal <= 300 MB: (?:met|NOT met)\s+\(load ' + num + r'\)'),
     lambda m: [('shared strings, ' + m.group(1) + ', peak MB', float(m.group(2)), '300', m.group(3))]),
    (re.compile(r'^ratio engine/reference .*memory ' + num + r'x, wall ' + num + r'x'),
     lambda m: [('memory, engine / reference', float(m.group(1)), '1.3', None),
                ('wall, engine / reference', float(m.group(2)), '1.1', None)]),
    (re.compile(r'^streaming .* vs openpyxl: time ' + num + r'x, memory ' + num + r'x'),
     lambda m: [('time, streaming / openpyxl', float(m.group(1)), '0.2', None),
                ('memory, streaming / openpyxl', float(m.group(2)), '1.0', None)]),
]
run_ratio = re.compile(r'^run \d+: .*ratio ' + num)
# Bench::CpuDem: a measure's CPU time (user and kernel) a side, summed over its runs.
cpu_line = re.compile(r'^cpu (.+?): form ' + num + r' ms, plain ' + num + r' ms, ratio ' + num)
# Bench::inThoiGian: a list's time at this size, for the growth goal.
time_line = re.compile(r'^time (.+?): ' + num + r' ms, (\d+) rows, (capped|uncapped), size x(\d+)')
rows = []
times = {}    # (benchmark, list) -> {size: [ms], 'capped': bool, 'rows': {size: n}}
for b in benches:
    seen, order, loads, fails = {}, [], [], []
    cpu = {}    # a measure's CPU time beside its wall and instructions
    base_b, _, size = b.partition('@x')
    size = int(size or 1)
    for k in range(1, lan + 1):
        try:
            out = open('%s/%s.%d.out' % (log, b, k), encoding='utf-8', errors='replace').read().splitlines()
        except OSError:
            continue
        for line in out:
            m = time_line.match(line.strip())
            if m:
                t = times.setdefault((base_b, m.group(1)), {'capped': m.group(4) == 'capped', 'rows': {}})
                t.setdefault(size, []).append(float(m.group(2)))
                t['rows'][size] = int(m.group(3))
            m = cpu_line.match(line.strip())
            if m:
                cpu.setdefault(m.group(1), []).append((float(m.group(2)), float(m.group(3)), float(m.group(4))))
    for k in range(1, lan + 1):
        base = '%s/%s.%d' % (log, b, k)
        try:
            out = open(base + '.out', encoding='utf-8', errors='replace').read().splitlines()
            rc = open(base + '.rc').read().strip()
            loads.append(open(base + '.load').read().strip())
        except OSError:
            continue
        if rc != '0':
            fails.append(rc)
        per_run = [float(m.group(1)) for m in map(run_ratio.match, out) if m]
        ctx = ''
        for line in out:
            hit = False
            for p, f in pats:
                m = p.match(line.strip())
                if not m:
                    continue
                hit = True
                for name, r, goal, load in f(m):
                    # An indented goal line belongs to the figures printed above it.
                    if line[:1].isspace() and ctx:
                        name = ctx + ': ' + name
                    e = seen.setdefault(name, {'r': [], 'all': [], 'goal': goal, 'load': []})
                    if name not in order:
                        order.append(name)
                    e['r'].append(r)
                    e['all'].append(r)
                    if name.startswith('stock import vs bare'):
                        e['all'].extend(per_run)
                    if load:
                        e['load'].append(load)
                break
            if not hit and line.strip() and not line[:1].isspace():
                ctx = re.split(r'\s{2,}', line.strip())[0]
    if not order:
        rows.append((b, '(no goal line%s)' % (', exit ' + ','.join(fails) if fails else ''), '-', '-', '-', ','.join(loads) or '-'))
    for name in order:
        e = seen[name]
        med = statistics.median(e['r'])
        rng = '%.2f-%.2f' % (min(e['all']), max(e['all'])) if len(e['all']) > 1 else '-'
        met = 'met' if med <= float(e['goal']) else 'NOT met'
        if fails:
            met += ' (exit %s)' % ','.join(fails)
        load = ','.join(e['load'] or loads)
        rows.append((b, name, '%.2f (%s)' % (med, rng), '<= ' + e['goal'], met, load))
        if name in cpu:
            rs = [r for _, _, r in cpu[name]]
            cmed = statistics.median(rs)
            crng = '%.2f-%.2f' % (min(rs), max(rs)) if len(rs) > 1 else '-'
            label = 'CPU time: %s (%.1f ms / %.1f ms)' % (name, statistics.median([f for f, _, _ in cpu[name]]),
                                                          statistics.median([p for _, p, _ in cpu[name]]))
            # A save's goal holds in CPU time too; a list's is read in wall and instructions.
            sua = name.startswith('save')
            rows.append((b, label, '%.2f (%s)' % (cmed, crng), '<= ' + e['goal'] if sua else '-',
                         ('met' if cmed <= float(e['goal']) else 'NOT met') if sua else '-', load))
    # Under callgrind: each dump "name|form" or "name|plain" holds one side's client
    # instructions; the k-th form dump pairs with the k-th plain one.
    ir = {}
    for f in sorted(glob.glob('%s/%s.cg.cg.*' % (log, b))):
        desc = tot = None
        # The dump's summary is the count since the zeroing (callgrind_annotate's total); after a
        # zeroing its totals line reads several times more, and varies from dump to dump.
        for line in open(f, encoding='utf-8', errors='replace'):
            if line.startswith('desc: Trigger: Client Request: '):
                desc = line.split(': ', 3)[3].strip()
            elif line.startswith('summary:') or (line.startswith('totals:') and tot is None):
                tot = int(line.split()[1])
        if desc and tot is not None and '|' in desc:
            name, side = desc.rsplit('|', 1)
            ir.setdefault(name, {}).setdefault(side, []).append((f, tot))
    for name, sides in ir.items():
        key = lambda x: int(x[0].rsplit('.', 1)[1]) if x[0].rsplit('.', 1)[1].isdigit() else 0
        fo = [t for _, t in sorted(sides.get('form', []), key=key)]
        pl = [t for _, t in sorted(sides.get('plain', []), key=key)]
        pairs = [a / c for a, c in zip(fo, pl) if c > 0]
        if not pairs:
            continue
        goal = seen[name]['goal'] if name in seen else None
        med = statistics.median(pairs)
        rng = '%.2f-%.2f' % (min(pairs), max(pairs)) if len(pairs) > 1 else '-'
        label = 'instructions: %s (%.1f M / %.1f M)' % (name, statistics.median(fo) / 1e6, statistics.median(pl) / 1e6)
        rows.append((b, label, '%.2f (%s)' % (med, rng), '<= ' + goal if goal else '-',
                     ('met' if med <= float(goal) else 'NOT met') if goal else '-', 'callgrind'))
# A list at k times its data: its time against k times (or, capped, once) its time at 1.
for (b, name), t in sorted(times.items()):
    for size in sorted(x for x in t if isinstance(x, int) and x > 1):
        if 1 not in t:
            continue
        one, big = statistics.median(t[1]), statistics.median(t[size])
        r = big / (one if t['capped'] else size * one) if one > 0 else 0.0
        label = 'growth x%d: %s (%.0f ms / %s%.0f ms; rows %d / %d)' % (
            size, name, big, '' if t['capped'] else '%d x ' % size, one, t['rows'].get(size, 0), t['rows'].get(1, 0))
        rows.append((b, label, '%.2f' % r, '<= 1.3', 'met' if r <= 1.3 else 'NOT met', '-'))
head = ('benchmark', 'measure', 'ratio median (min-max)', 'goal', 'met', 'load')
w = [max(len(str(r[i])) for r in rows + [head]) for i in range(len(head))]
fmt = '  '.join('%-' + str(x) + 's' for x in w)
print(fmt % head)
print(fmt % tuple('-' * x for x in w))
for r in rows:
    print(fmt % r)
print('\nruns of each: %d; outputs in %s' % (lan, log))
PY
