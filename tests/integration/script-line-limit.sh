#!/usr/bin/env bash
# script-line-limit.sh PAGEHOST PLUGINS_DIR: a script line longer than the limit stops the
# script with one short error (the line is not echoed whole), also when it is megabytes long
# and arrives on standard input; a FIFO given as the script is refused at once.
set -uo pipefail
pagehost=$1 plugins=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

err=$( { head -c 5000000 /dev/zero | tr '\0' 'a'; printf '\nhelp quit\n'; } |
       "$pagehost" --plugins "$plugins" --root "$root" 2>&1 >/dev/null)
status=$?
[ "$status" -eq 1 ] || fail "exit status $status, expected 1"
case "$err" in
  *"error: stdin:1: the line is longer than 65536 bytes"*) ;;
  *) fail "unexpected error: ${err:0:300}" ;;
esac
[ "${#err}" -lt 400 ] || fail "the error is ${#err} bytes long"

mkfifo "$root/script.phs"
out=$(timeout 20 "$pagehost" --plugins "$plugins" --root "$root" --script "$root/script.phs" 2>&1)
status=$?
[ "$status" -ne 124 ] || fail "a FIFO as the script hangs"
case "$out" in
  *"no such script"*) ;;
  *) fail "unexpected output for a FIFO script: $out" ;;
esac
echo ok
