#!/usr/bin/env bash
# terminal-exit-status.sh PAGEHOST: the exit status of a session at a terminal (a
# pseudo-terminal) is its last command's. A line that failed and was followed by one that
# succeeded (or by quit) leaves 0; a session whose terminal goes away right after a failed line
# ends with 1 and says why on standard error.
set -uo pipefail
pagehost=$1
root=$(mktemp -d /tmp/pagehost-terminal.XXXXXXXX)
trap 'rm -rf "$root"' EXIT
PYTHONPATH="$(cd "$(dirname "$0")" && pwd)" exec python3 - "$pagehost" "$root" <<'EOF_PYTHON'
import os, signal, sys

from pty_terminal import Terminal

pagehost, root = sys.argv[1:3]
PLAIN = "pagehost> "
failures = []


def session(name, lines, hang_up):
    """Runs pagehost at a terminal on `lines`, then quits (or hangs up): its status, its screen
    and its standard error."""
    errors = os.path.join(root, name + ".err")

    def before_exec():
        # Standard error goes to a file, so that what pagehost says after a hang-up is kept.
        err = os.open(errors, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644)
        os.dup2(err, 2)
        # The hang-up ends the input, not the process (as under nohup): pagehost ends its session.
        signal.signal(signal.SIGHUP, signal.SIG_IGN)

    terminal = Terminal([pagehost, "--plugins", os.path.join(root, "no-plugins"), "--root", root],
                        before_exec=before_exec, name=name)
    pid, fd, read_until = terminal.pid, terminal.fd, terminal.read_until

    read_until(PLAIN)
    for line in lines:
        os.write(fd, (line + "\n").encode())
        read_until(PLAIN)
    if hang_up:
        os.close(fd)
    else:
        os.write(fd, b"quit\n")
    _, status = os.waitpid(pid, 0)
    if not hang_up:
        os.close(fd)
    with open(errors) as err:
        return os.waitstatus_to_exitcode(status), err.read()


os.makedirs(os.path.join(root, "no-plugins"))
# A failed line mended by the next: the session succeeded.
status, err = session("mended", ["new document", "frame 1 a b c d", "pages"], False)
if status != 0:
    failures.append("a failed line followed by good ones and quit: status %d, not 0" % status)
if "exit status" in err:
    failures.append("a session ending with 0 explained its status:\n" + err)
# The last line failed, then quit: quit is the last command and it succeeded. (No document is
# changed, so quit asks nothing.)
status, err = session("quit-after-failure", ["new document", "frame 1 a b c d"], False)
if status != 0:
    failures.append("quit after a failed line: status %d, not 0" % status)
# The terminal went away right after a failed line: 1, and why.
status, err = session("hung-up", ["new document", "frame 1 10 b c d"], True)
if status != 1:
    failures.append("a hang-up after a failed line: status %d, not 1" % status)
if "pagehost: exit status 1: the last command failed: frame 1 10 b c d" not in err:
    failures.append("a hang-up after a failed line did not say why it ends with 1:\n" + err)
if "top is no number: b" not in err:
    failures.append("frame 1 10 b c d did not name its first bad argument (top):\n" + err)

if failures:
    sys.exit("\n".join(failures))
EOF_PYTHON
