#!/usr/bin/env bash
# limits.sh PAGEHOST PLUGINS_DIR: page numbers and coordinates past their limits (a section's
# start 1 to 999999, coordinates within ±1000000000 points) in each form they enter: fixtures and
# commands refuse them with the line or the argument, packages bring them within the limits with
# a line in the open's report, document files that hold them are damaged there. Extreme values
# that are allowed dump, save and reopen equal. Compares what pagehost printed with limits.out;
# UPDATE_EXPECTED=1 rewrites it.
set -uo pipefail
pagehost=$1 plugins=$2
expected="$(cd "$(dirname "$0")" && pwd)/limits.out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
mkdir -p "$root" && cd "$root" || exit 1

run() { "$pagehost" --plugins "$plugins" --root "$root" </dev/null -c "$1" 2>&1 | sed "s#$root#ROOT#g"; echo "exit ${PIPESTATUS[0]}"; }
# dump FILE OUT: the document FILE opens as, dumped to OUT (what the open printed before it left out).
dump() { "$pagehost" --plugins "$plugins" --root "$root" </dev/null -c "open $1; dump document" 2>&1 | sed -n '/^document:/,$p' > "$2"; }

spread='spreads:\n  - pages: [{}, {}, {}]\n'
item() { printf 'spreads:\n  - pages: [{}]\n    %s\n' "$1"; }
printf "${spread}sections:\n  - {page: 1, start: 2147483647}\n" > start-max.yaml
printf "${spread}sections:\n  - {page: 2, start: 1000000}\n" > start-past.yaml
printf "${spread}sections:\n  - {page: 1, start: 999999}\n  - {page: 3}\n" > start-last.yaml
item 'items: [{type: spline, bounds: [-1e308, 0, 10, 10]}]' > bounds-huge.yaml
item 'items: [{type: spline, bounds: [0, 0, 1000000001, 10]}]' > bounds-past.yaml
item 'items: [{type: spline, bounds: [0, 0, 10, 10], path: [{points: [[0, 0], [1e12, 5], [0, 10]]}]}]' > path-past.yaml
item 'guides: [{orientation: vertical, position: -2e9}]' > guide-past.yaml
item 'items: [{type: spline, bounds: [0, 0, 10, 10], inset: [0, 0, 0, .inf]}]' > inset-inf.yaml
# Saved as document files below, then given values past the limits.
item 'guides: [{orientation: vertical, position: 4321.25}]
    items: [{type: spline, bounds: [0, 0, 7654.75, 10]}]' > coordinates.yaml
# Settings records with a value each that the document files below patch.
item 'items: [{type: spline, bounds: [0, 0, 50, 50], inset: [1.125, 0, 0, 0], wrap: {mode: 2, offsets: [2.375, 2.375, 2.375, 2.375]}, anchored: {yOffsetAbove: 3.875, offset: [4.625, 0]}}]' > settings.yaml
printf 'objectStyles:\n  - {name: Held, textFrameOptions: {paragraphSpacingLimit: 8.625}}\n' >> settings.yaml
# Extreme but allowed: the edges of the limit, and fractions no short decimal gives exactly.
item 'items: [{type: spline, bounds: [-1000000000, 0.1, 1000000000, 0.30000000000000004]}, {type: spline, bounds: [0.3333333333333333, 5e-324, 123456789.12345679, 1e-7]}]' > extreme.yaml

python3 - <<'PY' || { echo "the packages could not be made"; exit 1; }
import zipfile
design = '''<?xml version="1.0" encoding="UTF-8"?>
<Document xmlns:idPkg="http://ns.adobe.com/AdobeInDesign/idml/1.0/packaging" Self="d">
 <Layer Self="l1" Name="Art"/>
 <idPkg:Spread src="Spreads/Spread_s1.xml"/>
 <Section Self="sec1" PageStart="p1" PageNumberStart="%s" ContinueNumbering="false" SectionPrefix=""/>
</Document>
'''
spread = '''<?xml version="1.0" encoding="UTF-8"?>
<idPkg:Spread xmlns:idPkg="http://ns.adobe.com/AdobeInDesign/idml/1.0/packaging">
 <Spread Self="s1" ItemTransform="1 0 0 1 0 0">
  <Page Self="p1" GeometricBounds="0 0 200 300" ItemTransform="1 0 0 1 -300 -100"/>
  <Page Self="p2" GeometricBounds="0 0 200 300" ItemTransform="1 0 0 1 0 -100"/>
  <Page Self="p3" GeometricBounds="0 0 200 300" ItemTransform="1 0 0 1 300 -100"/>
  <Rectangle Self="r1" ItemLayer="l1" ItemTransform="%s">
   <Properties><PathGeometry><GeometryPathType PathOpen="false"><PathPointArray>
    <PathPointType Anchor="%s"/><PathPointType Anchor="0 100"/><PathPointType Anchor="100 100"/>
   </PathPointArray></GeometryPathType></PathGeometry></Properties>
  </Rectangle>
 </Spread>
</idPkg:Spread>
'''
cases = {
    "start-max.idml": ("2147483647", "1 0 0 1 0 0", "0 0"),
    "start-huge.idml": ("1e11", "1 0 0 1 0 0", "0 0"),
    "transform-huge.idml": ("1", "1e308 0 0 1e308 1e308 -1e308", "0 0"),
    "anchor-huge.idml": ("1", "1 0 0 1 0 0", "-1e308 0"),
}
for name, (start, transform, anchor) in cases.items():
    with zipfile.ZipFile(name, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr(zipfile.ZipInfo("mimetype"), "application/vnd.adobe.indesign-idml-package")
        z.writestr("designmap.xml", design % start)
        z.writestr("Spreads/Spread_s1.xml", spread % (transform, anchor))
PY

# The document files below are made first, in this root; then the cases run in groups side by
# side, each group in a copy of this root of its own (pagehost keeps its preferences in its root),
# and their outputs join in the order the groups are written.
"$pagehost" --plugins "$plugins" --root "$root" </dev/null \
  -c "open start-last.yaml; save-as start.phd; open coordinates.yaml; save-as coordinates.phd; open settings.yaml; save-as settings.phd" >/dev/null 2>&1
python3 - <<'PY' || { echo "the document files could not be made"; exit 1; }
import struct
def patch(source, name, old, new):
    data = open(source, "rb").read()
    assert data.count(old) >= 1, (source, old)
    open(name, "wb").write(data.replace(old, new))
i32, f64 = (lambda v: struct.pack("<i", v)), (lambda v: struct.pack("<d", v))
patch("start.phd", "start-past.phd", i32(999999), i32(1000000))
patch("start.phd", "start-negative.phd", i32(999999), i32(-1))
patch("coordinates.phd", "guide-past.phd", f64(4321.25), f64(5e9))
patch("coordinates.phd", "bounds-nan.phd", f64(7654.75), f64(float("nan")))
patch("coordinates.phd", "bounds-inf.phd", f64(7654.75), f64(float("-inf")))
nan = f64(float("nan"))
patch("settings.phd", "inset-nan.phd", f64(1.125), nan)
patch("settings.phd", "wrap-offset-nan.phd", f64(2.375), nan)
patch("settings.phd", "wrap-mode-past.phd", i32(2) + f64(2.375), i32(2147483647) + f64(2.375))
patch("settings.phd", "offset-above-nan.phd", f64(3.875), nan)
patch("settings.phd", "anchored-offset-inf.phd", f64(4.625), f64(float("inf")))
patch("settings.phd", "anchored-offset-past.phd", f64(4.625), f64(1.5e9))
patch("settings.phd", "spacing-limit-nan.phd", f64(8.625), nan)
PY

case_() { printf '== %s\n%s\n' "$1" "$(run "$2")"; }
fixtures() {
  # Fixtures: refused with the line.
  for f in start-max start-past bounds-huge bounds-past path-past guide-past inset-inf; do
    case_ "fixture $f" "open $f.yaml"
  done
  case_ "fixture start-last (the last start allowed; the numbers go on past it)" "open start-last.yaml; pages; dump document sections"
}
commands() {
  # Commands: refused with the argument.
  case_ "command frame past the limit" "new document; frame 1 -1e308 -1e308 1e308 1e308; frame 1 0 0 1000000001 10; items 1"
  case_ "command frame on the limit" "new document; frame 1 -1000000000 0 1000000000 10; items 1"
  case_ "command move past the limit" "new document; frame 1 10 10 100 100; move 0x2A 999999990 0"
  case_ "command move past the limit in steps" "new document; frame 1 10 10 100 100; move 0x2A 1e9 0; move 0x2A 1e9 0; move 0x2A 1e9 0"
  case_ "command move past the limit upwards" "new document; frame 1 10 10 100 100; move 0x2A 0 -1000000000; move 0x2A 0 -11"
  case_ "command move onto the limit" "new document; frame 1 10 10 100 100; move 0x2A 999999900 -1000000000; move 0x2A 0 -10; items 1; save-as move.phd replace; close; open move.phd; items 1; dump document spreads"
  dump move.phd moved.yaml
  case_ "command move onto the limit dumped and opened again" "open moved.yaml; items 1"
  case_ "command page past its range" "new document pages 3; frame 2147483648 0 0 10 10"
}
packages() {
  # Packages: brought within the limits, with a line in the open's report.
  for f in start-max start-huge transform-huge anchor-huge; do
    case_ "package $f" "open $f.idml; pages; dump document spreads"
  done
}
documents() {
  # Document files: a value past its limit in a record makes that record damaged, with the
  # open's warning; the rest of the document opens.
  for f in start-past start-negative; do
    case_ "document file $f" "open $f.phd; pages; dump document sections"
  done
  for f in guide-past bounds-nan bounds-inf; do
    case_ "document file $f" "open $f.phd; dump document spreads"
  done
}
# settings FILE...: each patched settings record is damaged: the open warns, and no number past
# the limits reaches the dump (which opens again).
settings() {
  for f in "$@"; do
    case_ "document file $f" "open $f.phd; dump document spreads; dump document objectStyles"
    dump "$f.phd" "$f.yaml"
    case_ "document file $f dumped and opened again" "open $f.yaml; items 1"
  done
}
extreme() {
  # Extreme but allowed values dump, save and reopen equal.
  case_ "extreme values" "open extreme.yaml; dump document spreads; save-as extreme.phd; close; open extreme.phd; dump document spreads"
  dump extreme.yaml again.yaml
  case_ "extreme values dumped and opened again" "open again.yaml; dump document spreads"
}
groups=(fixtures commands packages documents "settings inset-nan wrap-offset-nan wrap-mode-past"
  "settings offset-above-nan anchored-offset-inf" "settings anchored-offset-past spacing-limit-nan" extreme)
for n in "${!groups[@]}"; do
  cp -a "$root" "$work/root$n"
  (root=$work/root$n && cd "$root" && ${groups[$n]} > "$work/out$n") &
done
wait
actual=""
for n in "${!groups[@]}"; do actual+=$(<"$work/out$n")$'\n'; done

if [ "${UPDATE_EXPECTED:-}" = 1 ]; then
  printf '%s' "$actual" > "$expected"
  exit 0
fi
if ! diff -u "$expected" <(printf '%s' "$actual"); then
  echo "limits: the output differs from limits.out (UPDATE_EXPECTED=1 rewrites it)"
  exit 1
fi
