#!/usr/bin/env bash
# terminal-complete.sh PAGEHOST PLUGINS_DIR: at a terminal (a pseudo-terminal) Tab completes the
# word being typed: a command, a menu path of titles inside quotes after `do`, the widgets of
# the open dialog by ID or by the text they show (a row of the colour finder's list by its
# colour's name, quoted when it holds a blank), a panel's name and a file's name. Each line is sent with Tab where a person would
# press it; the command that runs shows what the completion made of it.
set -uo pipefail
pagehost=$1 plugins=$2
root=$(mktemp -d /tmp/pagehost-complete.XXXXXXXX)
trap 'rm -rf "$root"' EXIT
PYTHONPATH="$(cd "$(dirname "$0")" && pwd)" exec python3 - "$pagehost" "$plugins" "$root" <<'EOF'
import os, select, sys, time

from pty_terminal import Terminal

pagehost, plugins, root = sys.argv[1:4]
terminal = Terminal([pagehost, "--plugins", plugins, "--root", root])
pid, fd, read_until = terminal.pid, terminal.fd, terminal.read_until


PLAIN = "pagehost> "
IN_DIALOG = "pagehost [Sorlins]> "
failures = terminal.failures
step = terminal.line


read_until(PLAIN)
# A command: "new" and "new document" are forms of one verb; "docu" completes to "documents".
step("new document", PLAIN, "new document")
step('add swatch "Deep Red"', PLAIN, 'added swatch "Deep Red"')
step("docu\t", PLAIN, 'front')
# A menu path inside quotes: the closing quote comes with the completion.
step('do "Edit > Sor\t', IN_DIALOG, 'do "Edit > Sorlins..." ', 'dialog "Sorlins" open')
# Widgets of the open dialog: a list by its ID, a row by the text it shows.
step("select 0x11B16A Regi\t", IN_DIALOG, 'selected: #0x11B16A tree-view "" value=Registration')
step("select 0x11B17D pap\t", IN_DIALOG, 'selected: #0x11B17D tree-view "" value=Paper')
# A name with a blank is put in quotes: the line reads it back as one word.
step("select 0x11B16A dee\t", IN_DIALOG, 'selected: #0x11B16A tree-view "" value="Deep Red"')
step("cancel", PLAIN, 'dialog "Sorlins" closed', 'done: Sorlins...')
# A panel by its name, after the panel commands and after `in`.
step("panel show Tess\t", PLAIN, 'panel "Tessaro" shown')
step("panel hide tess\t", PLAIN, 'panel "Tessaro" hidden')
# A file by its name: under the root, and from a full path; a folder first, then its file.
with open(os.path.join(root, "tab-notes.txt"), "w") as notes:
    notes.write("typed with Tab\n")
os.makedirs(os.path.join(root, "tab-folder"), exist_ok=True)
with open(os.path.join(root, "tab-folder", "inside.txt"), "w") as inside:
    inside.write("found inside\n")
step("cat tab-n\t", PLAIN, "typed with Tab")
step("cat tab-f\tins\t", PLAIN, "found inside")
step("cat " + root + "/tab-n\t", PLAIN, "typed with Tab")
os.write(fd, b"quit\n")
deadline = time.time() + 60
while time.time() < deadline:
    ended, status = os.waitpid(pid, os.WNOHANG)
    if ended:
        break
    if select.select([fd], [], [], 1)[0]:
        try:
            chunk = os.read(fd, 4096).decode("utf-8", "replace")
        except OSError:
            chunk = ""
        # Quitting asks about the new document's changes: they are not kept.
        if "Don't Save" in chunk:
            os.write(fd, b"Don't Save\n")
else:
    failures.append("pagehost did not end after quit")
terminal.finish("Tab completed a command, a menu path, the open dialog's widgets and rows, panels and files")
EOF
