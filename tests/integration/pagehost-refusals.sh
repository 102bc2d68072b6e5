#!/usr/bin/env bash
# pagehost-refusals.sh PAGEHOST PLUGINS_DIR: each refusal of a command that changes the layout or
# the text selection starts with what was typed and says why, with what the argument takes: an
# object that is no page item, a number no story has, a position past a story's end, more columns
# than a frame takes, a wrap offset at the coordinate limit. One case a line; compares what
# pagehost printed with pagehost-refusals.out (UPDATE_EXPECTED=1 rewrites it).
set -uo pipefail
pagehost=$1 plugins=$2
expected="$(cd "$(dirname "$0")" && pwd)/pagehost-refusals.out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
mkdir -p "$root" && cd "$root" || exit 1

run() { "$pagehost" --plugins "$plugins" --root "$root" </dev/null -c "$1" 2>&1 | sed "s#$root#ROOT#g"; echo "exit ${PIPESTATUS[0]}"; }
actual=""
case_() { actual+="== $1"$'\n'"$(run "$2")"$'\n'; }

# A document with a text frame (0x2E, its story 0x2A "Two words") and a frame (0x36) on a layer
# that is then locked, on page 0x29; each case opens it.
case_ "the document" "new document; textframe 1 20 20 300 300 text \"Two words\"; new layer Locked; frame 1 400 400 420 420 layer Locked; layer Locked lock; pages; items; story; save-as made.phd"
made="open made.phd"
case_ "move: the document itself" "$made; move 0x1 5 5"
case_ "move: no object" "$made; move 0x9999 5 5"
case_ "move: a page" "$made; move 0x29 5 5"
case_ "move: an item on a locked layer" "$made; move 0x36 5 5"
case_ "move: past the coordinate limit" "$made; move 0x2E 2e9 0"
case_ "move: usage" "$made; move 0x2E 5"
case_ "move: within the limits" "$made; move 0x2E 5 -5"
case_ "select caret: the story's number" "$made; select caret 1 0"
case_ "select caret: past the story's end" "$made; select caret 0x2A 99"
case_ "select text: the end before the start" "$made; select text 0x2A 5 2"
case_ "select text: within the story" "$made; select text 0x2A 0 10"
case_ "textframe options: too many columns" "$made; textframe options 0x2E columns 1000000"
case_ "textframe options: no text frame" "$made; textframe options 0x36 columns 2"
case_ "textframe options: within the limit" "$made; textframe options 0x2E columns 40"
case_ "wrap: an offset at the limit" "$made; wrap 0x2E box offsets -1e9 0 0 0"
case_ "wrap: an offset within it" "$made; wrap 0x2E box offsets -999999999 0 0 0"
case_ "wrap: no page item" "$made; wrap 0x1 box"

if [ "${UPDATE_EXPECTED:-}" = 1 ]; then
  printf '%s' "$actual" > "$expected"
  exit 0
fi
if ! diff -u "$expected" <(printf '%s' "$actual"); then
  echo "pagehost-refusals: the output differs from pagehost-refusals.out (UPDATE_EXPECTED=1 rewrites it)"
  exit 1
fi
echo "every refusal named what was typed, why and what it takes"
