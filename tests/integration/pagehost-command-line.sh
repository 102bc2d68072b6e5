#!/usr/bin/env bash
# pagehost-command-line.sh PAGEHOST PLUGINS_DIR: runs pagehost with each command line of the table
# below and compares what it printed (standard output and error) and its exit status with
# pagehost-command-line.out. UPDATE_EXPECTED=1 rewrites the expected output.
#
# Every case runs in a work folder (shown as WORK) holding two saved documents a.phd and b.phd,
# a damaged document bad.phd and a script session.phs, with --plugins and --root (WORK/root)
# given first, so a case that gives them again overrides them. Standard input is empty unless
# the case redirects it.
set -uo pipefail
pagehost=$1 plugins=$2
expected="$(cd "$(dirname "$0")" && pwd)/pagehost-command-line.out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
cd "$work" || exit 1

"$pagehost" --plugins "$plugins" --root "$root" -c "new; save-as $work/a.phd; new; save-as $work/b.phd" \
  > setup.log 2>&1 || { cat setup.log; echo "the documents could not be made"; exit 1; }
printf 'not a document\n' > bad.phd
printf '## Documents\ndocuments\n# a plain comment is not echoed\n\napplication\n' > session.phs

actual=""
while IFS= read -r args <&3; do
  actual+="\$ pagehost $args"$'\n'
  actual+=$(eval "\"\$pagehost\" --plugins \"\$plugins\" --root \"\$root\" </dev/null $args" 2>&1; echo "exit $?")$'\n'
done 3<<'CASES'
-c "help quit"
-c "application; quit; application"
-c "documents; bogus; application"
-c 'answer dialog 0x1="a;b" cancel; answers'
-c 'answer dialog 0x1="say \"x;y\"" cancel; answers'
-c 'answer file "two\nlines.phd" plain.phd; answers'
-c 'new; save-as "say \"hi\".phd"; documents'
-c "application # the rest of this piece is a comment; documents"
-c 'answer dialog 0x1="a;b cancel; answers'
-c "application;;documents"
--echo -c "documents; application"
--echo --script session.phs
< session.phs
a.phd b.phd -c documents
a.phd -c "close; documents"
missing.phd -c documents
bad.phd b.phd -c documents
-- -c
--script session.phs -c documents
--script missing.phs
--plugins
-c
--setting
--setting =x
--clock soon
--answer "alert No" --answer "file x.prefs" -c answers
--answer "bogus" -c answers
--answer
--frobnicate
--help
--plugins "$work/missing" -c plugins
--plugins "$work/a.phd" -c plugins
CASES

# Interactive mode needs a terminal: `script` gives pagehost one. What the terminal echoes and
# the prompts depend on timing, so only the banner is compared.
actual+="\$ pagehost (at a terminal)"$'\n'
actual+=$(printf 'quit\n' | TERM=dumb script -qec "'$pagehost' --plugins '$plugins' --root '$root'" /dev/null |
  tr -d '\r' | grep -a "loaded;"; echo "exit ${PIPESTATUS[1]}")$'\n'

actual=${actual//"$work"/WORK}
actual=${actual//"$plugins"/PLUGINS}

if [ "${UPDATE_EXPECTED:-0}" = 1 ]; then
  printf '%s' "$actual" > "$expected"
  exit 0
fi
diff -u "$expected" <(printf '%s' "$actual")
