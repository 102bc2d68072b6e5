#!/usr/bin/env bash
# terminal-work.sh PAGEHOST PLUGINS_DIR: pagehost at a terminal (a pseudo-terminal) loses no
# work. Ctrl-C clears the line typed, cancels the open modal dialog, answers the cancel of a
# progress bar, and at an empty prompt asks before leaving as `quit` does; closing or quitting
# with unsaved changes asks (save, don't save, cancel); a file that is open is not opened twice;
# save-as over an existing file asks. Long work without a bar says "working..."; a bar is drawn
# as it advances, and a cancelled run over all documents leaves what it set before the cancel.
set -uo pipefail
pagehost=$1 plugins=$2
root=$(mktemp -d /tmp/pagehost-terminal.XXXXXXXX)
trap 'rm -rf "$root"' EXIT
PYTHONPATH="$(cd "$(dirname "$0")" && pwd)" exec python3 - "$pagehost" "$plugins" "$root" <<'EOF'
import os, sys

from pty_terminal import Terminal, long_document

pagehost, plugins, root = sys.argv[1:4]
# A 300-page document, a text frame with its story on each page: the checker's panel gathers
# its problems for a while, the colour report walks every page under its progress bar, and the
# fractions run scans every story under its bar.
long_document(os.path.join(root, "long.yaml"), 300, "Page %d holds a line , with a space before its comma and  two spaces, 1/2 of them.")
with open(os.path.join(root, "taken.phd"), "w") as taken:
    taken.write("not a document yet")

# The notice comes after a tenth of a second of work here, not a second: the long work of this
# test must not depend on how fast the machine is.
terminal = Terminal([pagehost, "--plugins", plugins, "--root", root], {"PAGEHOST_WORKING_AFTER_MS": "100"},
                    seconds=int(os.environ.get("TERMINAL_WAIT", "300")))
pid, fd, read_until, read_match = terminal.pid, terminal.fd, terminal.read_until, terminal.read_match
failures = terminal.failures
step = terminal.step
PLAIN = "pagehost> "
ANSWER = "): "


CTRL_C, CTRL_D = "\x03", "\x04"
read_until(PLAIN)
# Ctrl-C drops the line being typed: nothing of it runs.
os.write(fd, b"bogus words")
read_until("bogus words")
step(CTRL_C, PLAIN, absent=("unknown command", "Ctrl-C again"))
step("documents\n", PLAIN, "no documents open")
step("new\n", PLAIN, 'new document "Untitled-1"')
step("add layer Notes\n", PLAIN, 'added layer "Notes"')
step("documents\n", PLAIN, '1 "Untitled-1" - modified front')
# Ctrl-C at an empty prompt says how to leave; a second one asks as quit does. Ctrl-C at the
# question answers Cancel: the document stays.
step(CTRL_C, PLAIN, "Ctrl-C again")
step(CTRL_C, ANSWER, "quit", "Save the changes to Untitled-1 before closing it?", "[Save*|Don't Save|Cancel]")
step(CTRL_C, PLAIN, "answered Cancel", 'quit cancelled: "Untitled-1" stays open')
# Saving over a file that is there asks first; Cancel keeps it, Replace writes it.
step("save-as taken.phd\n", ANSWER, "taken.phd already exists. Replace it?")
step("Cancel\n", PLAIN, "save-as cancelled: nothing saved")
with open(os.path.join(root, "taken.phd")) as taken:
    if taken.read() != "not a document yet":
        failures.append("a cancelled save-as wrote over taken.phd")
step("save-as taken.phd\n", ANSWER, "taken.phd already exists. Replace it?")
step("Replace\n", PLAIN, "saved %s/taken.phd" % root)
# A file that is open is not opened a second time: its document comes to the front, and keeps
# its number.
step("new\n", PLAIN, 'new document "Untitled-2"')
step("open taken.phd\n", PLAIN, 'already open: 1 "taken.phd" brought to the front')
step("documents\n", PLAIN, '1 "taken.phd" %s/taken.phd front\n' % root, '2 "Untitled-2" -\n')
# Closing with unsaved changes asks; Save saves to the document's file, then it closes.
step("add layer More\n", PLAIN, 'added layer "More"')
step("close\n", ANSWER, "Save the changes to taken.phd before closing it?")
step("Save\n", PLAIN, "saved %s/taken.phd" % root, 'closed 1 "taken.phd"')
# Long work without a bar says it is working; the checker's panel on 300 pages is such work.
step("open long.yaml\n", PLAIN, 'opened 1 "long.yaml"')
step("panel show Tessaro\n", PLAIN, "working...", 'panel "Tessaro" shown')
# Ctrl-C in a modal dialog cancels it; the plain prompt comes back.
step("panel show Tessaro\n", PLAIN, 'panel "Tessaro" shown')
# `done:` comes once the dialog closed.
step('do "Tessaro > Options..."\n', "pagehost [Tessaro Options]> ", 'dialog "Tessaro Options" open',
     absent=("done:",))
step(CTRL_C, PLAIN, 'dialog "Tessaro Options" closed\ndone: Options...')
# The colour report of the 300 pages draws its bar; Ctrl-C answers its cancel.
# The colour finder leaves its dialog open without waiting for it: it answers as the others do.
step('do "Edit > Sorlins..."\n', "pagehost [Sorlins]> ", 'dialog "Sorlins" open', absent=("done:",))
step("click 0x11B169\n", "pagehost [Create Color Report]> ")
step("set 0x11B1AB on\n", "pagehost [Create Color Report]> ")
step("set 0x11B1AE off\n", "pagehost [Create Color Report]> ")
os.write(fd, b"ok\n")
read_until("Create Color Report [")
step(CTRL_C, ANSWER, "Create Color Report: cancelled")
step("\n", "pagehost [Sorlins]> ")
step("ok\n", PLAIN, 'dialog "Sorlins" closed\ndone: Sorlins...')
# Fractions over all documents draws its bar as it advances (0 %, then more), and Ctrl-C answers
# its cancel: the fractions of the first pages are set, the later pages' are not, and the run
# is the one undoable step.
os.write(fd, b'do "Edit > Fractions > Fractions in All Documents"\n')
terminal.last = "Fractions in All Documents"
read_until("Fractions [....................] 0%")
read_match(r"Fractions \[[#.]{20}\] [1-9][0-9]?%")
step(CTRL_C, PLAIN, "Fractions: cancelled", "done: Fractions in All Documents")
SET = '"1\u20442" "[None]" + OT Fractions: On'
step("story 1\n", PLAIN, SET, absent=("1/2 of them",))
step("story 300\n", PLAIN, "two spaces, 1/2 of them.", absent=("OT Fractions",))
step("undo\n", PLAIN, "undone: Fractions in All Documents")
step("story 1\n", PLAIN, "two spaces, 1/2 of them.", absent=("OT Fractions",))
# Ctrl-D asks as quit does, for each document with unsaved changes.
# (Untitled-2 has no changes: it is not asked about.)
step(CTRL_D, ANSWER, "Save the changes to long.yaml before closing it?")
os.write(fd, b"Don't Save\n")
_, status = os.waitpid(pid, 0)
if os.waitstatus_to_exitcode(status) != 0:
    failures.append("exit status %d, not 0" % os.waitstatus_to_exitcode(status))
terminal.finish("Ctrl-C, closing and quitting, opening and replacing files lost no work at the terminal")
EOF
