#!/usr/bin/env bash
# open-paths.sh PAGEHOST: opens each kind of file through each way pagehost opens one (a FILE of
# the command line, `open FILE`, the open-file dialog) and checks that every way gives the same
# result: the same documents and pages, or the same error and exit status. Prints each kind's
# result once (and any way that differs from it) and compares that with open-paths.out.
# UPDATE_EXPECTED=1 rewrites the expected output.
#
# Runs in a work folder (shown as WORK) with no plug-ins; the root (WORK/root) holds the files.
set -uo pipefail
pagehost=$1
expected="$(cd "$(dirname "$0")" && pwd)/open-paths.out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
mkdir -p "$work/plugins" "$root" && cd "$root" || exit 1

run() { "$pagehost" --plugins "$work/plugins" --root "$root" </dev/null "$@" 2>&1; echo "exit $?"; }

run -c "new document pages 2; frame 1 10 10 100 100; save-as doc.phd" > "$work/setup.log" ||
  { cat "$work/setup.log"; exit 1; }
grep -q '^exit 0$' "$work/setup.log" || { cat "$work/setup.log"; echo "the document could not be made"; exit 1; }
cp doc.phd template.inx
printf 'document: {pageWidth: 300, pageHeight: 400}\nspreads:\n  - pages: [{}]\n    items:\n      - {type: spline, bounds: [10, 10, 50, 50]}\n' > fixture.yaml
# A fixture past the fixtures' cap (16 MiB), well inside the documents' one: refused by every way,
# as a template too.
{ printf 'document: {pageWidth: 300, pageHeight: 400}\n'; yes '# a line of padding' | head -c 17000000; } > big.yaml
cp big.yaml big.inx
printf 'PHDOCMT1 and then nothing sensible' > damaged.phd
printf 'just some words\n' > notes.txt
python3 - <<'PY' || { echo "the package could not be made"; exit 1; }
import zipfile
with zipfile.ZipFile("package.idml", "w") as z:
    z.writestr("mimetype", "application/vnd.adobe.indesign-idml-package")
    z.writestr("designmap.xml", "<Document/>")
PY

# What a way printed, told apart from the way itself: the error's place (the command line's file,
# -c:N) and the open-file dialog's own lines go.
same() {
  sed -E "s#$work#WORK#g; s#^error: (-c:[0-9]+|WORK/root/[^:]*): #error: #" |
    awk '/^queued: file /{next} /^file-dialog open /{skip=2} skip>0{skip--; next} {print}'
}

actual=""
for file in doc.phd fixture.yaml package.idml template.inx big.yaml big.inx damaged.phd notes.txt; do
  then="documents; pages"
  command_line=$(run "$file" -c "$then" | same)
  open=$(run -c "open $file; $then" | same)
  dialog=$(run -c "answer file $file; open; $then" | same)
  actual+="== $file"$'\n'"$command_line"$'\n'
  [ "$open" = "$command_line" ] || actual+="-- open $file differs:"$'\n'"$open"$'\n'
  [ "$dialog" = "$command_line" ] || actual+="-- the open-file dialog differs:"$'\n'"$dialog"$'\n'
done
# The dialog offers every kind the open reads.
actual+="== the open-file dialog"$'\n'$(run -c "open" | grep '^file-dialog open ')$'\n'

if [ "${UPDATE_EXPECTED:-}" = 1 ]; then
  printf '%s' "$actual" > "$expected"
  exit 0
fi
if ! diff -u "$expected" <(printf '%s' "$actual"); then
  echo "open-paths: the output differs from open-paths.out (UPDATE_EXPECTED=1 rewrites it)"
  exit 1
fi
