"""pagehost at a pseudo-terminal, as a person meets it; the terminal-*.sh scripts drive it.

Terminal(argv, environment) starts the program at a pseudo-terminal (TERM=dumb, no readline init
file, `environment` added); read_until and read_match answer what it showed up to a prompt or a
pattern, escapes, carriage returns and bells dropped, and end the script with what the terminal
shows when it does not come in time (`seconds`) or the program ends first. step types keys and
checks what they showed; what was not as expected gathers in `failures`, which finish reports.
long_document writes the many-page fixture the scripts keep pagehost busy with."""
import os
import pty
import re
import select
import sys
import time

ESCAPES = re.compile(r"\x1b\[[0-9;?]*[A-Za-z]|\r|\x07")


class Terminal:
    def __init__(self, argv, environment=None, before_exec=None, name="", seconds=120):
        self.buffer = ""
        self.seconds = seconds
        self.failures = []
        # What was typed last, and whose session this is, for the messages.
        self.last = ""
        self.name = name + ": " if name else ""
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.environ["TERM"] = "dumb"
            os.environ["INPUTRC"] = "/dev/null"
            os.environ.update(environment or {})
            if before_exec:
                before_exec()
            os.execv(argv[0], argv)

    def write(self, text):
        os.write(self.fd, text.encode())

    def _read_more(self, awaited, seconds):
        if seconds <= 0 or not select.select([self.fd], [], [], seconds)[0]:
            after = " after %r" % self.last if self.last else ""
            sys.exit("%sno %r%s; the terminal shows:\n%s" % (self.name, awaited, after, self.buffer))
        try:
            chunk = os.read(self.fd, 4096)
        except OSError:
            chunk = b""
        if not chunk:
            sys.exit("%spagehost ended before %r; the terminal shows:\n%s" % (self.name, awaited, self.buffer))
        self.buffer += ESCAPES.sub("", chunk.decode("utf-8", "replace"))

    def _take(self, end):
        text, self.buffer = self.buffer[:end], self.buffer[end:]
        if os.environ.get("TERMINAL_SHOW"):
            sys.stderr.write(text)
        return text

    def read_until(self, prompt, seconds=None):
        """Everything shown up to and including `prompt`."""
        end = time.time() + (seconds or self.seconds)
        while self.buffer.find(prompt) < 0:
            self._read_more(prompt, end - time.time())
        return self._take(self.buffer.find(prompt) + len(prompt))

    def read_match(self, pattern, seconds=None):
        """Everything shown up to the end of the first match of `pattern` (a regular expression)."""
        end = time.time() + (seconds or self.seconds)
        while not re.search(pattern, self.buffer):
            self._read_more(pattern, end - time.time())
        return self._take(re.search(pattern, self.buffer).end())

    def step(self, keys, until, *expected, absent=()):
        """Types `keys` as they stand (readline is given a moment to complete after each Tab) and
        answers what was shown up to `until`, which must hold each of `expected` and none of
        `absent`."""
        self.last = keys
        for piece in re.split(r"(\t)", keys):
            self.write(piece)
            if piece == "\t":
                time.sleep(0.3)
        shown = self.read_until(until)
        for text in expected:
            if text not in shown:
                self.failures.append("after %r: no %r in:\n%s" % (keys, text, shown))
        for text in absent:
            if text in shown:
                self.failures.append("after %r: %r in:\n%s" % (keys, text, shown))
        return shown

    def line(self, text, until, *expected, absent=()):
        """A line typed and entered: step with Enter after `text`."""
        return self.step(text + "\n", until, *expected, absent=absent)

    def finish(self, success):
        """Ends the script: with the failures gathered, or printing `success`."""
        if self.failures:
            sys.exit("\n".join(self.failures))
        print(success)


def long_document(path, pages, text):
    """Writes a fixture of `pages` pages, each with a text frame holding a story of its own whose
    text is `text` with the page's number put in for %d."""
    with open(path, "w") as fixture:
        fixture.write("spreads:\n")
        for page in range(pages):
            fixture.write("  - pages: [{}]\n    items:\n")
            fixture.write("      - {type: spline, bounds: [36, 36, 576, 756], frameKind: 4, story: %d}\n" % (page + 1))
        fixture.write("stories:\n")
        for page in range(pages):
            fixture.write('  - text: "%s"\n' % (text % (page + 1)))
