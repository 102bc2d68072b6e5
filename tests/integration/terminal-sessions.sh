#!/usr/bin/env bash
# terminal-sessions.sh PAGEHOST PLUGINS_DIR: what a session at a terminal (a pseudo-terminal)
# leaves of the person's files. The end of the input (Ctrl-D) at a question saves nothing; a
# document file open in one session is held by it (a second session is told who holds it and
# opens it read-only or not at all, and nothing writes over a file changed on disk without
# asking); work not saved when the terminal goes or SIGTERM comes is written aside and offered
# at the next start; save-as writes the format its name says.
set -uo pipefail
pagehost=$1 plugins=$2
root=$(mktemp -d /tmp/pagehost-terminal.XXXXXXXX)
trap 'rm -rf "$root"' EXIT
PYTHONPATH="$(cd "$(dirname "$0")" && pwd)" exec python3 - "$pagehost" "$plugins" "$root" <<'EOF'
import os, signal, socket, subprocess, sys, time

from pty_terminal import Terminal

pagehost, plugins, root = sys.argv[1:4]
none = os.path.join(root, "no-plugins")
os.makedirs(none)
PLAIN = "pagehost> "
ANSWER = "): "
CTRL_D = "\x04"
failures = []


def run(commands, *extra):
    """pagehost -c over the root, without plug-ins: its exit status, output and errors."""
    done = subprocess.run([pagehost, "--plugins", none, "--root", root, *extra, "-c", commands],
                          capture_output=True, text=True)
    return done.returncode, done.stdout, done.stderr


def file_bytes(name):
    with open(os.path.join(root, name), "rb") as f:
        return f.read()


def expect(condition, message):
    if not condition:
        failures.append(message)


def start(*args, plugin_dir=none, environment=None, name=""):
    terminal = Terminal([pagehost, "--plugins", plugin_dir, "--root", root, *args], environment, name=name)
    terminal.failures = failures
    return terminal


def ended(terminal):
    _, status = os.waitpid(terminal.pid, 0)
    os.close(terminal.fd)
    return os.waitstatus_to_exitcode(status)


def recovery():
    folder = os.path.join(root, "Recovery")
    return sorted(os.listdir(folder)) if os.path.isdir(folder) else []


# --- Ctrl-D at a question answers its Cancel: the file keeps its bytes.
run("new document; save-as f.phd")
saved = file_bytes("f.phd")
term = start(os.path.join(root, "f.phd"), plugin_dir=plugins, name="end of input")
term.read_until(PLAIN)
term.line("frame 1 400 400 420 420", PLAIN, "new 0x")
term.line("close", ANSWER, "Save the changes to f.phd before closing it?")
term.step(CTRL_D, PLAIN, "answered Cancel (end of input)", 'close cancelled: "f.phd" stays open')
term.line("quit", ANSWER, "Save the changes to f.phd before closing it?")
term.step(CTRL_D, PLAIN, "answered Cancel (end of input)", 'quit cancelled: "f.phd" stays open')
# Ctrl-D at the prompt runs quit; Ctrl-D again at its question: still nothing written.
term.step(CTRL_D, ANSWER, "quit", "Save the changes to f.phd before closing it?")
term.step(CTRL_D, PLAIN, "answered Cancel (end of input)", 'quit cancelled: "f.phd" stays open')
# quit with a modal dialog open asks too; Cancel keeps the session, its dialog still open.
# Each Ctrl-D is typed the moment the question shows, before pagehost waits for a key: the
# rounds catch a key the terminal itself would take between the question and the wait.
for _ in range(10):
    term.line('do "Tessaro > Options..."', "pagehost [Tessaro Options]> ", 'dialog "Tessaro Options" open')
    term.line("quit", ANSWER, "Save the changes to f.phd before closing it?")
    term.step(CTRL_D, "pagehost [Tessaro Options]> ", "answered Cancel (end of input)", "quit cancelled")
    term.line("cancel", PLAIN, 'dialog "Tessaro Options" closed')
    term.line("close", ANSWER, "Save the changes to f.phd before closing it?")
    term.step(CTRL_D, PLAIN, "answered Cancel (end of input)", 'close cancelled: "f.phd" stays open')
expect(file_bytes("f.phd") == saved, "Ctrl-D at a save question wrote f.phd")
term.line("quit", ANSWER, "Save the changes to f.phd")
term.write("Don't Save\n")
expect(ended(term) == 0, "the session at f.phd did not end with 0")
expect(file_bytes("f.phd") == saved, "Don't Save wrote f.phd")

# --- Two sessions on one file: the second is told who holds it.
run("new document; save-as a.phd")
lock = os.path.join(root, ".a.phd.lock")
first = start(os.path.join(root, "a.phd"), name="first session")
first.read_until(PLAIN)
expect(os.path.exists(lock), "no lock file beside a.phd while a session has it open")
holder = "a.phd is open in pagehost process %d" % first.pid
status, out, err = run("open a.phd")
expect(status == 1 and "not opened: " + holder in err, "a second open of a held file: %d\n%s%s" % (status, out, err))
expect("answered Cancel" in out, "the second session was not asked:\n" + out)
status, out, err = run("open a.phd; documents; frame 1 5 5 10 10; save", "--answer", "alert \"Open Read-Only\"")
expect("read-only (open in pagehost process %d" % first.pid in out, "no read-only open:\n" + out + err)
expect('1 "a.phd" %s/a.phd read-only front' % root in out, "documents shows no read-only:\n" + out)
expect(status == 1 and "it is open in pagehost process %d" % first.pid in err,
       "a read-only document saved over the held file: %d\n%s" % (status, err))
first.line("frame 1 1 1 9 9", PLAIN, "new 0x")
first.line("save", PLAIN, "saved %s/a.phd" % root)
status, out, err = run("open a.phd; items", "--answer", "alert \"Open Read-Only\"")
expect(out.count("spline") == 1, "the file does not hold the first session's one frame:\n" + out + err)
# Another program writes the file: the save asks before writing over it.
run("new document; frame 1 100 100 200 200; frame 1 300 300 400 400; save-as b.phd")
other = file_bytes("b.phd")
with open(os.path.join(root, "a.phd"), "wb") as f:
    f.write(other)
first.line("frame 1 20 20 30 30", PLAIN, "new 0x")
first.line("save", ANSWER, "a.phd has changed on disk since it was opened or saved here. Replace it")
first.line("Cancel", PLAIN, "save cancelled: nothing saved")
expect(file_bytes("a.phd") == other, "a cancelled save wrote over the changed file")
first.line("save", ANSWER, "has changed on disk")
first.line("Replace", PLAIN, "saved %s/a.phd" % root)
first.line("close", PLAIN, 'closed 1 "a.phd"')
expect(not os.path.exists(lock), "the lock stays after the document closed")
first.write("quit\n")
expect(ended(first) == 0, "the first session did not end with 0")
# A script is refused where the person would be asked, unless it says replace.
for commands, refused in (("open a.phd; frame 1 1 1 5 5; save", True),
                          ("open a.phd; frame 1 1 1 5 5; save-as a.phd replace", False)):
    proc = subprocess.Popen([pagehost, "--plugins", none, "--root", root], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    lines = commands.split("; ")
    proc.stdin.write(lines[0] + "\n" + lines[1] + "\n")
    proc.stdin.flush()
    deadline = time.time() + 60
    while not os.path.exists(lock) and time.time() < deadline:
        time.sleep(0.05)
    time.sleep(0.5)
    with open(os.path.join(root, "a.phd"), "wb") as f:
        f.write(other)
    out, err = proc.communicate(lines[2] + "\n", timeout=120)
    if refused:
        expect(proc.returncode == 1 and "has changed on disk since it was opened or saved here" in err
               and file_bytes("a.phd") == other, "a script wrote over a changed file:\n" + out + err)
    else:
        expect(proc.returncode == 0 and file_bytes("a.phd") != other, "save-as replace was refused:\n" + out + err)
# A lock whose process is gone is stale: the file opens as if there were none.
gone = subprocess.Popen(["true"])
gone.wait()
with open(lock, "w") as f:
    f.write("pagehost\n%d\nsomeone\n%s\n2026-01-01 00:00:00 UTC\n" % (gone.pid, socket.gethostname()))
status, out, err = run("open a.phd; documents")
expect(status == 0 and "read-only" not in out and "answered" not in out, "a stale lock held the file:\n" + out + err)
expect(not os.path.exists(lock), "the stale lock was left behind")

# --- The terminal goes: the unsaved work is written aside and offered at the next start.
term = start(name="hang-up")
term.read_until(PLAIN)
term.line("new document", PLAIN)
term.line("frame 1 10 10 50 50", PLAIN, "new 0x")
term.line("add layer Notes", PLAIN)
shown = term.line("dump document", PLAIN)
os.kill(term.pid, signal.SIGHUP)
ended(term)
expect(len(recovery()) == 2, "after SIGHUP the recovery folder holds %s" % recovery())
term = start(name="recover")
term.read_until(ANSWER)
term.line("Open", PLAIN, 'recovered 1 "Untitled-1" from "Untitled-1"')
again = term.line("dump document", PLAIN)
strip = lambda text: text[text.index("\n") + 1:text.rindex("\n")]
expect(strip(again) == strip(shown), "the recovered document differs:\n%s\n---\n%s" % (shown, again))
term.line("documents", PLAIN, '1 "Untitled-1" - modified front')
expect(recovery() == [], "recovered data left in the folder: %s" % recovery())
term.line("quit", ANSWER)
term.write("Don't Save\n")
ended(term)
expect(recovery() == [], "a session the person quit left recovery data: %s" % recovery())

# SIGTERM writes aside too; Discard throws it away.
term = start(os.path.join(root, "a.phd"), name="terminate")
term.read_until(PLAIN)
term.line("frame 1 60 60 70 70", PLAIN, "new 0x")
os.kill(term.pid, signal.SIGTERM)
ended(term)
status, out, err = run("documents", "--answer", "alert Cancel")
expect('kept the recovered "a.phd" for the next start' in out and len(recovery()) == 2,
       "Cancel did not keep the recovered a.phd:\n" + out + err)
status, out, err = run("documents", "--answer", "alert Discard")
expect('(%s/a.phd) had unsaved changes' % root in out and 'discarded the recovered "a.phd"' in out
       and "no documents open" in out and recovery() == [], "Discard:\n" + out + err)

# Written aside at an interval while the session runs, and gone when the person quits.
term = start(environment={"PAGEHOST_RECOVERY_SECONDS": "1"}, name="interval")
term.read_until(PLAIN)
term.line("new document", PLAIN)
term.line("frame 1 10 10 50 50", PLAIN, "new 0x")
deadline = time.time() + 30
while len(recovery()) < 2 and time.time() < deadline:
    time.sleep(0.1)
expect(len(recovery()) == 2, "nothing written aside after the interval: %s" % recovery())
term.line("quit", ANSWER)
term.write("Don't Save\n")
ended(term)
expect(recovery() == [], "a session the person quit left recovery data: %s" % recovery())

# --- save-as writes what the name says: a fixture that opens again equal; no package, no folder.
os.makedirs(os.path.join(root, "folder.phd"))
status, before, err = run("new document; frame 1 10 10 50 50; add layer Notes; textframe 1 60 60 300 300 text "
                          '"Two hours"; dump document; save-as x.yaml; documents')
expect(status == 0 and "saved fixture %s/x.yaml" % root in before and '1 "Untitled-1" - modified front' in before,
       "save-as x.yaml:\n" + before + err)
status, after, err = run("open x.yaml; dump document")
dumped = lambda out, first: out[out.index("document:", out.index(first)):]
expect(status == 0 and dumped(before, "new text frame").split("saved fixture")[0] == dumped(after, "opened"),
       "the fixture does not open equal:\n%s\n---\n%s%s" % (before, after, err))
for name, reason in (("x.idml", "x.idml: pagehost does not write packages; use .phd"),
                     ("X.IDML", "X.IDML: pagehost does not write packages; use .phd"),
                     ("folder.phd", "folder.phd is a folder: name a file to save to")):
    status, out, err = run("new document; answer alert Replace; save-as " + name)
    expect(status == 1 and reason in err and "answered" not in out, "save-as %s:\n%s%s" % (name, out, err))
expect(not os.path.exists(os.path.join(root, "x.idml")), "save-as x.idml wrote a file")

if failures:
    sys.exit("\n".join(failures))
print("questions ended by Ctrl-D, two sessions on one file, a terminal gone and save-as lost no work")
EOF
