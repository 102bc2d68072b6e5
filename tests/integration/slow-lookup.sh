#!/usr/bin/env bash
# slow-lookup.sh PAGEHOST PLUGINS_DIR SHIM SCRIPT: runs SCRIPT as run-script.sh does, but with a
# name service that never answers for pagehost alone (SHIM, preloaded: a lookup of a name under
# ".invalid" waits, then fails) and a download time-out shorter than that wait, so that every
# lookup outlasts its transfer. The output must still equal SCRIPT's .out file: the downloads
# fail, the run ends cleanly under the leak check, and no lookup is left running at exit (the
# shim would say so on standard error).
set -uo pipefail
pagehost=$1 plugins=$2 shim=$3 script=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A sanitizer runtime must come first among the preloaded libraries.
preload=$(ldd "$pagehost" | awk '/lib(asan|tsan|hwasan)\.so/ {print $3; exit}')
preload="${preload:+$preload }$shim"
{
  printf '#!/usr/bin/env bash\n'
  printf 'export LD_PRELOAD=%q SLOW_LOOKUP_SECONDS=2\n' "$preload"
  printf 'exec %q "$@" --setting quarnel.timeout-seconds=1\n' "$pagehost"
} > "$work/pagehost"
chmod +x "$work/pagehost"
bash "$(dirname "$0")/run-script.sh" "$work/pagehost" "$plugins" "$script"
