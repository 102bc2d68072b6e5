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
#   # setup: CMD     run the shell command CMD in the root folder before the first run (SCRIPT_DIR
#                    names the folder of SCRIPT)
#   # args: ARGS     further pagehost arguments (words)
#   # setup-runK: CMD  run the shell command CMD in the root folder before run K (from 1), after
#                    the "# setup:" commands when K is 1
#   # args-runK: ARGS  further pagehost arguments for run K only, after those of "# args:";
#                    double quotes group words (--answer "alert No")
#   # serve: DIR     serve the files of DIR (relative to the script) over HTTP on 127.0.0.1 while
#                    the script runs, and point the plug-ins at it (--setting
#                    quarnel.server=http://127.0.0.1:PORT); the requests it answered follow the
#                    output, after "--- served", one a line as "GET /PATH STATUS"
#   # serve-runK: DIR  run K (from 1) is served DIR instead (the server restarts on another
#                    port; its requests join the same list)
#   # script-runK: FILE  run K (from 1) runs FILE (beside SCRIPT) instead of SCRIPT (what a later
#                    start of the host shows, e.g. after a setup step damaged a file)
#   # samples: FILE...  copy the named sample packages from the samples folder (the
#                    environment's PAGEHOST_IDML_SAMPLES, which CMake sets for such scripts) into
#                    the root before the first run
#
# With RUN_SCRIPT_SHOW=1 the output is printed as it comes instead of compared, in the root
# RUN_SCRIPT_ROOT (made when missing, emptied first, kept afterwards) with its real path, each
# run after the first introduced by "--- the host started again"; the status is the first
# failing run's (the main job's sample session runs this way).
#
# Nothing goes to the network: without "# serve:" the plug-ins' server is a closed port on
# 127.0.0.1, so a download fails at once.
set -uo pipefail
pagehost=$1 plugins=$2 script=$3
expected="${script%.phs}.out"
# The setup commands may name files beside the script through SCRIPT_DIR.
SCRIPT_DIR=$(cd "$(dirname "$script")" && pwd)
export SCRIPT_DIR
build=$(cd "$(dirname "$plugins")" && pwd)
# The root's path has the same length on every machine (not under $TMPDIR), so that files
# recording paths under it keep their size and, with the root shown as ROOT by pagehost's `files`
# and `cat`, their checksum.
show=${RUN_SCRIPT_SHOW:-0}
if [ "$show" = 1 ]; then
  root=${RUN_SCRIPT_ROOT:?RUN_SCRIPT_SHOW needs RUN_SCRIPT_ROOT}
  rm -rf "$root"
  mkdir -p "$root"
  root=$(cd "$root" && pwd)
else
  root=$(mktemp -d /tmp/pagehost-root.XXXXXXXX)
fi
work=$(mktemp -d)  # the server's port and request log, outside the root the script sees
server_pid=""
stop_server() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null
    wait "$server_pid" 2>/dev/null
    server_pid=""
  fi
}
if [ "$show" = 1 ]; then
  trap 'stop_server; rm -rf "$work"' EXIT
else
  trap 'stop_server; rm -rf "$root" "$work"' EXIT
fi

runs=1
declare -A run_plugins=()
declare -A run_setup=()
declare -A run_args=()
declare -A run_serve=()
declare -A run_script=()
setup=()
extra=()
samples=()
serve=""
while IFS= read -r line; do
  case "$line" in
    "# plugins: "*) plugins="$build/${line#\# plugins: }" ;;
    "# plugins-run"[0-9]*": "*)
      key=${line#\# plugins-run}
      run_plugins[${key%%: *}]="$build/${key#*: }" ;;
    "# setup-run"[0-9]*": "*)
      key=${line#\# setup-run}
      run_setup[${key%%: *}]+="${key#*: }"$'\n' ;;
    "# args-run"[0-9]*": "*)
      key=${line#\# args-run}
      run_args[${key%%: *}]="${key#*: }" ;;
    "# script-run"[0-9]*": "*)
      key=${line#\# script-run}
      run_script[${key%%: *}]="${key#*: }" ;;
    "# runs: "*) runs=${line#\# runs: } ;;
    "# setup: "*) setup+=("${line#\# setup: }") ;;
    "# samples: "*) read -r -a more <<< "${line#\# samples: }"; samples+=("${more[@]}") ;;
    "# args: "*) read -r -a extra <<< "${line#\# args: }" ;;
    "# serve: "*) serve="$(cd "$(dirname "$script")" && pwd)/${line#\# serve: }" ;;
    "# serve-run"[0-9]*": "*)
      key=${line#\# serve-run}
      run_serve[${key%%: *}]="$(cd "$(dirname "$script")" && pwd)/${key#*: }" ;;
    "#"*) ;;
    *) break ;;
  esac
done < "$script"

for sample in "${samples[@]+"${samples[@]}"}"; do
  [ -n "${PAGEHOST_IDML_SAMPLES:-}" ] || { echo "no samples folder for $sample"; exit 1; }
  cp "$PAGEHOST_IDML_SAMPLES/$sample" "$root/" || { echo "no sample $sample"; exit 1; }
done

for command in "${setup[@]+"${setup[@]}"}"; do
  (cd "$root" && bash -c "$command") || { echo "setup failed: $command"; exit 1; }
done

# Port 1 on 127.0.0.1: nobody listens there, so a connection is refused at once.
server_setting=(--setting quarnel.server=http://127.0.0.1:1)
served=""  # the folder the running server serves
start_server() {
  [ -d "$1" ] || { echo "no folder to serve: $1"; exit 1; }
  rm -f "$work/port"
  python3 "$(dirname "$0")/serve.py" "$1" "$work/port" "$work/served" &
  server_pid=$!
  for ((wait = 0; wait < 200; wait++)); do
    [ -s "$work/port" ] && break
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.05
  done
  [ -s "$work/port" ] || { echo "the server for $1 did not start"; exit 1; }
  server_setting=(--setting "quarnel.server=http://127.0.0.1:$(cat "$work/port")")
  served=$1
}

actual=""
status=0
for ((run = 1; run <= runs; run++)); do
  while IFS= read -r command; do
    [ -n "$command" ] || continue
    (cd "$root" && bash -c "$command") || { echo "setup failed before run $run: $command"; exit 1; }
  done <<< "${run_setup[$run]:-}"
  run_extra=()
  # Double quotes group words here, so that an argument may hold blanks (--answer "alert No").
  [ -n "${run_args[$run]:-}" ] && mapfile -t run_extra < <(xargs printf '%s\n' <<< "${run_args[$run]}")
  wanted=${run_serve[$run]:-$serve}
  if [ -n "$wanted" ] && [ "$wanted" != "$served" ]; then
    stop_server
    start_server "$wanted"
  fi
  command=("$pagehost" --plugins "${run_plugins[$run]:-$plugins}" --root "$root" "${server_setting[@]}" --script "${run_script[$run]:-$(basename "$script")}" "${extra[@]+"${extra[@]}"}" "${run_extra[@]+"${run_extra[@]}"}")
  if [ "$show" = 1 ]; then
    [ "$run" -gt 1 ] && printf '\n--- the host started again\n'
    (cd "$(dirname "$script")" && "${command[@]}" 2>&1) || { code=$?; [ "$status" = 0 ] && status=$code; }
    continue
  fi
  [ "$run" -gt 1 ] && actual+=$'\n'"--- run $run"$'\n'
  actual+=$(cd "$(dirname "$script")" && "${command[@]}" 2>&1; echo "exit $?")
done
[ "$show" = 1 ] && exit $status
if [ -n "$served" ]; then
  stop_server
  actual+=$'\n'"--- served"
  [ -s "$work/served" ] && actual+=$'\n'$(cat "$work/served")
fi
actual=${actual//"$root"/ROOT}

if [ "${UPDATE_EXPECTED:-0}" = 1 ]; then
  printf '%s\n' "$actual" > "$expected"
  exit 0
fi
diff -u "$expected" <(printf '%s\n' "$actual")
