#!/usr/bin/env bash
# run-script.sh PAGEHOST PLUGINS_DIR SCRIPT: runs SCRIPT in a fresh root and compares standard
# output and error (and the exit status, on the last line) with SCRIPT's .out file.
set -uo pipefail
pagehost=$1 plugins=$2 script=$3
expected="${script%.phs}.out"
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
actual=$(cd "$(dirname "$script")" && "$pagehost" --plugins "$plugins" --root "$root" --script "$(basename "$script")" 2>&1; echo "exit $?")
if [ "${UPDATE_EXPECTED:-0}" = 1 ]; then
  printf '%s\n' "$actual" > "$expected"
  exit 0
fi
diff -u "$expected" <(printf '%s\n' "$actual")
