#!/usr/bin/env bash
# terminal-prompts.sh PAGEHOST PLUGINS_DIR: pagehost at a terminal (a pseudo-terminal) while it
# waits for the person. Ctrl-C at a question of the start-up answers its No, and pagehost goes
# on; "working..." is never printed while a prompt waits; a dialog a command leaves open (the
# tips, the Preferences) says that it opened, the prompt names it and the command ends once it
# closed; in the save dialog Enter takes the name it suggests and Ctrl-C cancels it.
set -uo pipefail
pagehost=$1 plugins=$2
root=$(mktemp -d /tmp/pagehost-prompts.XXXXXXXX)
trap 'rm -rf "$root"' EXIT
# A first run leaves the defaults and a recent document; without the defaults the next start asks
# whether to bring the preferences and the recent documents back.
"$pagehost" --plugins "$plugins" --root "$root" --setting quarnel.server=http://127.0.0.1:1 \
  -c 'new; save-as first.phd' </dev/null >/dev/null || { echo "the first run failed"; exit 1; }
rm -f "$root/Roaming/InDesign Defaults"
PYTHONPATH="$(cd "$(dirname "$0")" && pwd)" exec python3 - "$pagehost" "$plugins" "$root" <<'EOF'
import os, sys, time

from pty_terminal import Terminal, long_document

pagehost, plugins, root = sys.argv[1:4]
# 300 pages, a coloured frame on each: the colour finder gathers them before its dialog waits.
long_document(os.path.join(root, "long.yaml"), 300, "Page %d")

terminal = Terminal([pagehost, "--plugins", plugins, "--root", root, "--setting", "quarnel.server=http://127.0.0.1:1"],
                    {"PAGEHOST_WORKING_AFTER_MS": "100"}, seconds=int(os.environ.get("TERMINAL_WAIT", "300")))
read_until, step, failures = terminal.read_until, terminal.step, terminal.failures
PLAIN = "pagehost> "
ANSWER = "): "
CTRL_C = "\x03"


def waits_quietly(keys, prompt, *expected):
    """Types `keys`, reads up to `prompt`, then lets the prompt wait a while: nothing may come."""
    shown = step(keys, prompt, *expected)
    time.sleep(0.6)
    terminal.last = keys + " (then waited)"
    try:
        import select
        if select.select([terminal.fd], [], [], 0)[0]:
            late = os.read(terminal.fd, 4096).decode("utf-8", "replace")
            if late.strip():
                failures.append("after %r, while the prompt %r waited: %r" % (keys, prompt, late))
    except OSError:
        pass
    return shown


# The start-up's questions: Ctrl-C answers No, and pagehost starts.
read_until("InDesign forgot your preferences. Do you want to zedovovi it?")
read_until(ANSWER)
step(CTRL_C, ANSWER, "answered No", "InDesign forgot list of your recent documents")
step(CTRL_C, PLAIN, "answered No", "plug-ins loaded")
step("recent\n", PLAIN, "recent ")
# Long work before a dialog waits: "working..." may come while the work runs, never after the
# dialog's prompt is shown.
step("open long.yaml\n", PLAIN, 'opened 1 "long.yaml"')
waits_quietly('do "Edit > Sorlins..."\n', "pagehost [Sorlins]> ", 'dialog "Sorlins" open')
step("cancel\n", PLAIN, 'dialog "Sorlins" closed\ndone: Sorlins...')
# The tips dialog, which its plug-in leaves open without a wait, answers as every dialog does.
waits_quietly("do 0xF3000\n", "pagehost [Orvel Kestrin's InDesign Tips]> ",
              "dialog \"Orvel Kestrin's InDesign Tips\" open")
step("cancel\n", PLAIN, "dialog \"Orvel Kestrin's InDesign Tips\" closed\ndone: Orvel Kestrin's Tips")
# The Preferences dialog of prefs-dialog too.
waits_quietly("prefs-dialog\n", "pagehost [Preferences]> ", 'dialog "Preferences" open')
step("cancel\n", PLAIN, 'dialog "Preferences" closed')
# The save dialog: Ctrl-C cancels it (the document stays open), Enter takes the name it suggests.
step("new\n", PLAIN, 'new document "Untitled-')
step("add layer Notes\n", PLAIN, 'added layer "Notes"')
step("close\n", ANSWER, "Save the changes to Untitled-")
shown = waits_quietly("Save\n", ANSWER, 'path (Enter for "Untitled-', '.phd", Ctrl-C to cancel)')
step(CTRL_C, PLAIN, "answered cancel", absent=("closed",))
step("close\n", ANSWER, "Save the changes to Untitled-")
step("Save\n", ANSWER, 'path (Enter for "Untitled-')
step("\n", PLAIN, "saved %s/Untitled-" % root, ".phd", "closed 2 ")
os.write(terminal.fd, b"quit\n")
_, status = os.waitpid(terminal.pid, 0)
if os.waitstatus_to_exitcode(status) != 0:
    failures.append("exit status %d, not 0" % os.waitstatus_to_exitcode(status))
terminal.finish("the start-up's questions, long work, dialogs left open and the save dialog waited for the person")
EOF
