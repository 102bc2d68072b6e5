#!/usr/bin/env bash
# readme-samples.sh PAGEHOST PLUGINS_DIR SAMPLES: the README's own lines for opening the sample
# packages, word for word, run through scripts/run from a checkout that lies beside the shared
# samples as the README says (CHECKOUT/../shared/samples/idml). The checkout here holds
# scripts/run itself, a setup that builds nothing and this build's pagehost and plug-ins as its
# build; scripts/run keeps its root at build/dev/pagehost-root. A relative path that climbs out
# of that root is refused with a message that says how to name the file.
set -uo pipefail
pagehost=$1 plugins=$2 samples=$3
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d /tmp/pagehost-readme.XXXXXXXX)
trap 'rm -rf "$work"' EXIT

checkout=$work/checkout
mkdir -p "$checkout/scripts" "$checkout/build/dev/bin" "$work/shared/samples"
ln -s "$source/scripts/run" "$checkout/scripts/run"
printf '#!/usr/bin/env bash\n' >"$checkout/scripts/setup"
chmod +x "$checkout/scripts/setup"
ln -s "$pagehost" "$checkout/build/dev/bin/pagehost"
ln -s "$plugins" "$checkout/build/dev/plugins"
ln -s "$samples" "$work/shared/samples/idml"

# The lines the README gives, between its "Where files go" words and the next paragraph.
mapfile -t lines < <(sed -n '/either of these opens the sample package/,/^[^ ]/p' "$source/README.md" |
                     sed -n 's/^    \(bash scripts\/run .*\)$/\1/p')
if [ ${#lines[@]} -ne 2 ]; then
  echo "the README gives ${#lines[@]} lines for opening the sample package, not 2:"
  printf '  %s\n' "${lines[@]}"
  exit 1
fi

failed=0
expect() {  # expect WHAT OUTPUT TEXT...: each TEXT is in OUTPUT
  local what=$1 output=$2
  shift 2
  for text in "$@"; do
    if [[ $output != *"$text"* ]]; then
      echo "$what: no \"$text\" in:"
      echo "$output"
      failed=1
    fi
  done
}

cd "$checkout" || exit 1
for line in "${lines[@]}"; do
  # A line without commands of its own reads them from its input, as at a terminal.
  output=$(bash -c "$line" 2>&1 <<<$'documents\nquit')
  status=$?
  [ $status -eq 0 ] || { echo "$line: exit status $status"; failed=1; }
  expect "$line" "$output" 'opened 1 "Untitled-1" from ' '/shared/samples/idml/interview.idml'
done

# The same file named relative to the folder the person is in, inside a command: command files
# lie under the root, which this path climbs out of. It is refused, naming the root and the way.
output=$(bash scripts/run -c "open ../shared/samples/idml/interview.idml; documents; quit" 2>&1)
status=$?
[ $status -eq 1 ] || { echo "open ../shared/...: exit status $status, not 1"; failed=1; }
expect "open ../shared/..." "$output" \
  "../shared/samples/idml/interview.idml: a relative path must stay under the root folder ($checkout/build/dev/pagehost-root); name a file outside it by its full path"

[ $failed -eq 0 ] && echo "the README's lines open the sample package through scripts/run"
exit $failed
