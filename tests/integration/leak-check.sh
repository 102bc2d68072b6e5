#!/usr/bin/env bash
# leak-check.sh PAGEHOST PLUGINS_DIR: a run that loads a plug-in which leaks on purpose must fail
# the sanitizer build's leak check with the project's suppressions in force (the environment the
# tests run in), so the suppressions hide only the dynamic loader's own blocks.
set -uo pipefail
pagehost=$1 plugins=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
out=$("$pagehost" --plugins "$plugins" --root "$root" -c "prefs 0x7E5A00" 2>&1)
status=$?
if [ "$status" -eq 0 ] || ! grep -q "Direct leak of 4242 byte" <<<"$out"; then
  echo "the plug-in's leak was not reported (exit status $status):"
  printf '%s\n' "$out"
  exit 1
fi
echo "leak reported, exit status $status"
