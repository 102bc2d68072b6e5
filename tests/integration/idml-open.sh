#!/usr/bin/env bash
# idml-open.sh PAGEHOST PLUGINS_DIR SAMPLES_DIR: opens packages of the open XML format with
# pagehost, the real samples of SAMPLES_DIR and malformed ones made here, and compares what it
# printed (standard output and error) and its exit status with idml-open.out.
# UPDATE_EXPECTED=1 rewrites the expected output.
#
# Each case runs pagehost once with --plugins and --root (WORK/root, shown so) given first; the
# root holds the packages. A refused package prints its message, opens
# nothing and leaves pagehost to quit as after any failed command.
set -uo pipefail
pagehost=$1 plugins=$2 samples=$3
expected="$(cd "$(dirname "$0")" && pwd)/idml-open.out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
mkdir -p "$root" && cd "$root" || exit 1

cp "$samples"/*.idml . || { echo "no sample packages in $samples"; exit 1; }
printf 'SECRET\n' > secret.txt
# The bad packages, built from plain.idml with one part changed.
python3 - "$root" <<'PY' || { echo "the bad packages could not be made"; exit 1; }
import sys, zipfile
work = sys.argv[1]
with zipfile.ZipFile(work + "/plain.idml") as z:
    parts = [(i.filename, z.read(i.filename)) for i in z.infolist()]

def make(name, change=None, drop=None, extra=()):
    with zipfile.ZipFile(work + "/" + name, "w", zipfile.ZIP_DEFLATED) as out:
        for part, data in parts:
            if part == drop:
                continue
            out.writestr(part, change[1] if change and change[0] == part else data)
        for part, data in extra:
            out.writestr(part, data)

make("broken-xml.idml", change=("Resources/Styles.xml", b"<idPkg:Styles>\n<RootCharacterStyleGroup>\n</idPkg:Styles>\n"))
make("no-designmap.idml", drop="designmap.xml")
make("oversized.idml", change=("Resources/Fonts.xml", b" " * (64 * 1024 * 1024 + 1)))
make("entity.idml", change=("Resources/Fonts.xml",
     ('<!DOCTYPE f [<!ENTITY e SYSTEM "file://%s/secret.txt">]>\n<f Name="&e;"/>\n' % work).encode()))
with open(work + "/plain.idml", "rb") as f:
    data = f.read()
with open(work + "/truncated.idml", "wb") as f:
    f.write(data[: len(data) // 2])
PY

actual=""
while IFS= read -r args <&3; do
  actual+="\$ pagehost $args"$'\n'
  out=$(eval "\"\$pagehost\" --plugins \"\$plugins\" --root \"\$root\" </dev/null $args" 2>&1; echo "exit $?")
  actual+="${out//$work/WORK}"$'\n'
done 3<<'CASES'
-c "open plain.idml; documents; swatches"
-c "open textframe.idml; dump document paragraphStyles"
-c "open interview.idml; open shapes.idml; open hello-world.idml; open 4-pages-layers-with-guides.idml; documents"
-c "open truncated.idml; documents"
-c "open broken-xml.idml"
-c "open no-designmap.idml"
-c "open oversized.idml"
-c "open entity.idml"
-c "open plain.idml; save-as plain.phd; close; open plain.phd; documents"
CASES

if [ "${UPDATE_EXPECTED:-}" = 1 ]; then
  printf '%s' "$actual" > "$expected"
  exit 0
fi
if ! diff -u "$expected" <(printf '%s' "$actual"); then
  echo "idml-open: the output differs from idml-open.out (UPDATE_EXPECTED=1 rewrites it)"
  exit 1
fi
