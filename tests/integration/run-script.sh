#!/usr/bin/env bash
# run-script.sh PAGEHOST PLUGINS_DIR SCRIPT: runs SCRIPT in a fresh root and compares standard
# output and error (and the exit status, on the last line of each run) with SCRIPT's .out file.
# The root folder's path is shown as ROOT.
#
# Header lines at the top of SCRIPT change how it runs:
#   # plugins: DIR   load the plug-ins of DIR (relative to the build folder) instead
#   # plugins-runK: DIR  run K (from 1) loads the plug-ins of DIR instead (a plug-in updated or
#                    removed between runs)
#   # runs: N        run the script N times over the same root; outputs follow each other,
#                    each run after the first introduced by "--- run K"
#   # setup: CMD     run the shell command CMD in the root folder before the first run
#   # args: ARGS     further pagehost arguments (words)
set -uo pipefail
pagehost=$1 plugins=$2 script=$3
expected="${script%.phs}.out"
build=$(cd "$(dirname "$plugins")" && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT

runs=1
declare -A run_plugins=()
setup=()
extra=()
while IFS= read -r line; do
  case "$line" in
    "# plugins: "*) plugins="$build/${line#\# plugins: }" ;;
    "# plugins-run"[0-9]*": "*)
      key=${line#\# plugins-run}
      run_plugins[${key%%: *}]="$build/${key#*: }" ;;
    "# runs: "*) runs=${line#\# runs: } ;;
    "# setup: "*) setup+=("${line#\# setup: }") ;;
    "# args: "*) read -r -a extra <<< "${line#\# args: }" ;;
    "#"*) ;;
    *) break ;;
  esac
done < "$script"

for command in "${setup[@]+"${setup[@]}"}"; do
  (cd "$root" && bash -c "$command") || { echo "setup failed: $command"; exit 1; }
done

actual=""
for ((run = 1; run <= runs; run++)); do
  [ "$run" -gt 1 ] && actual+=$'\n'"--- run $run"$'\n'
  actual+=$(cd "$(dirname "$script")" && "$pagehost" --plugins "${run_plugins[$run]:-$plugins}" --root "$root" --script "$(basename "$script")" "${extra[@]+"${extra[@]}"}" 2>&1; echo "exit $?")
done
actual=${actual//"$root"/ROOT}

if [ "${UPDATE_EXPECTED:-0}" = 1 ]; then
  printf '%s\n' "$actual" > "$expected"
  exit 0
fi
diff -u "$expected" <(printf '%s\n' "$actual")
