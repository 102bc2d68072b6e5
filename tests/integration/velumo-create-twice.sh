#!/usr/bin/env bash
# velumo-create-twice.sh PAGEHOST PLUGINS_DIR SAMPLES_DIR: each of the style tools' "Create ..."
# actions, run on each sample package of SAMPLES_DIR, saved, and run again on the saved document:
# the second run finds nothing left to make, so the file saved again is byte-identical. One line
# a package and action; compared with velumo-create-twice.out.
# UPDATE_EXPECTED=1 rewrites the expected output.
set -uo pipefail
pagehost=$1 plugins=$2 samples=$3
expected="$(cd "$(dirname "$0")" && pwd)/velumo-create-twice.out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
actions=("0x11B615 Create Basic Character Styles" "0x11B616 Create All Character Styles"
         "0x11B617 Create All Paragraph Styles" "0x11B618 Create All Object Styles")
actual=$(
  for package in "$samples"/*.idml; do
    name=$(basename "$package" .idml)
    cp "$package" .
    first="" second=""
    for entry in "${actions[@]}"; do
      id=${entry%% *}
      first+="open $name.idml; do $id; save-as $name-$id.doc; close; "
      second+="open $name-$id.doc; do $id; save; close; "
    done
    "$pagehost" --plugins "$plugins" --root "$work" -c "$first" >/dev/null 2>first.err ||
      { echo "$name: the first runs failed"; cat first.err; continue; }
    for entry in "${actions[@]}"; do cp "$name-${entry%% *}.doc" "$name-${entry%% *}.once"; done
    "$pagehost" --plugins "$plugins" --root "$work" -c "$second" >/dev/null 2>second.err ||
      { echo "$name: the second runs failed"; cat second.err; continue; }
    for entry in "${actions[@]}"; do
      id=${entry%% *}
      if cmp -s "$name-$id.once" "$name-$id.doc"; then verdict=unchanged; else verdict=changed; fi
      echo "$name: ${entry#* } twice: $verdict"
    done
  done
)
if [ "${UPDATE_EXPECTED:-0}" = 1 ]; then
  printf '%s\n' "$actual" > "$expected"
  exit 0
fi
diff <(printf '%s\n' "$actual") "$expected"
