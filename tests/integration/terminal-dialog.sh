#!/usr/bin/env bash
# terminal-dialog.sh PAGEHOST PLUGINS_DIR: pagehost at a terminal (a pseudo-terminal) keeps a
# modal dialog open for the person: the prompt names it, the lines typed next act in it (type,
# dialog, render dialog) and OK closes it through its controller; the plain prompt comes back,
# and then `done:`. The same dialog is not opened over itself.
set -uo pipefail
pagehost=$1 plugins=$2
root=$(mktemp -d /tmp/pagehost-terminal.XXXXXXXX)
trap 'rm -rf "$root"' EXIT
PYTHONPATH="$(cd "$(dirname "$0")" && pwd)" exec python3 - "$pagehost" "$plugins" "$root" <<'EOF'
import os, sys

from pty_terminal import Terminal

pagehost, plugins, root = sys.argv[1:4]
terminal = Terminal([pagehost, "--plugins", plugins, "--root", root])
pid, fd, read_until = terminal.pid, terminal.fd, terminal.read_until


PLAIN = "pagehost> "
IN_DIALOG = "pagehost [Tessaro Options]> "
failures = terminal.failures
step = terminal.line


read_until(PLAIN)
step("panel show Tessaro", PLAIN)
shown = step('do "Tessaro > Options..."', IN_DIALOG, 'dialog "Tessaro Options" open')
if "done:" in shown:
    failures.append("done: while the dialog is open:\n" + shown)
# A modal dialog is not opened over itself (a failed line): the one open stays as it is.
step('do "Tessaro > Options..."', IN_DIALOG,
     'error: dialog "Tessaro Options" is open already: a dialog is not opened over itself')
step("type 0x11B06E 0.5", IN_DIALOG)
step("dialog", IN_DIALOG, "value=0.5")
step("render dialog options.png", IN_DIALOG)
# A failed line at the terminal leaves the dialog open.
step("click 0x7FFFFF", IN_DIALOG, "no widget 0x7FFFFF")
shown = step("ok", PLAIN, 'dialog "Tessaro Options" closed\ndone: Options...')
if "answered ok (default)" in shown:
    failures.append("the dialog took its default answer:\n" + shown)
# Queued answers still come first at the terminal; the options OK stored are shown.
step("answer dialog show cancel", PLAIN)
step('do "Tessaro > Options..."', PLAIN, 'number-field "0.5" value=0.5', 'dialog "Tessaro Options" answered cancel')
os.write(fd, b"quit\n")
_, status = os.waitpid(pid, 0)

with open(os.path.join(root, "options.png"), "rb") as picture:
    if picture.read(8) != b"\x89PNG\r\n\x1a\n":
        failures.append("render dialog wrote no PNG")
# A line failed, but the last command (quit) did not: the session ends with 0.
if os.waitstatus_to_exitcode(status) != 0:
    failures.append("exit status %d, not 0 (quit, the last command, succeeded)" % os.waitstatus_to_exitcode(status))
terminal.finish("the dialog stayed open for the terminal's lines and closed with OK")
EOF
