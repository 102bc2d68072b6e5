#!/usr/bin/env python3
"""Fails, naming file and line, on state kept by the process rather than by a run: a variable at
namespace scope or a function-local static that is not const, in host/src, common/ and the
plug-ins' src/, the drawing module (host/render) and the shell (host/shell). What a run keeps lives in its run parts (host/src/run/RunParts.h) or, in a plug-in,
in the objects of the session; only the run area's accessors and the few things a plug-in module
keeps as such (ALLOWED_NAMES) are left.

usage: NoProcessState.py SOURCE_ROOT FOLDER...   (FOLDERs relative to SOURCE_ROOT)"""
import os
import re
import sys

# The run's accessors: which run's parts are current (RunParts::Current()), and which run the
# plug-in API's global entry points reach (RunContext::Current()).
ALLOWED = {"host/src/run/RunParts.cpp", "host/src/object/RunContext.cpp"}
# What every plug-in module keeps for itself: its plug-in object, its module path, and the session
# pointer of the plug-ins that keep the session they are given (PLUGIN_KEEPS_SESSION). (The
# factory list is built at static initialisation and never changed after.)
ALLOWED_NAMES = {("common/PlugIn.cpp", "gPlugIn"), ("common/PlugIn.cpp", "gSession"),
                 ("common/ModulePath.cpp", "gModulePath"),
                 # cairo's and fontconfig's font caches belong to the process, not to a run: the flag
                 # that hands them back once at exit, and what fontconfig answered for a face (its
                 # configuration is the process's too), are kept beside them.
                 ("host/render/CairoRender.cpp", "registered"), ("host/render/CairoRender.cpp", "found"),
                 # The terminal is the process's: the Ctrl-C count and the end asked for (SIGHUP,
                 # SIGTERM) that signal handlers write, the recovery data's schedule read between
                 # readline's keys, and what
                 # readline's callbacks (which take no pointer of ours) hand over or read: the typed
                 # line, the completions waiting to be taken (and the root they complete under), the notice of
                 # work running that the waits for the person pause, the word-break and quote characters
                 # readline keeps pointers to, the progress output and the last failed line of the
                 # one person at the terminal.
                 ("host/shell/PagehostMain.cpp", "interrupts"), ("host/shell/PagehostMain.cpp", "typed"),
                 ("host/shell/PagehostMain.cpp", "endRequested"),
                 ("host/shell/PagehostMain.cpp", "recoveryContext"),
                 ("host/shell/PagehostMain.cpp", "linesSinceAside"), ("host/shell/PagehostMain.cpp", "asideDue"),
                 ("host/shell/PagehostMain.cpp", "completionCommands"),
                 ("host/shell/PagehostMain.cpp", "completionRoot"),
                 ("host/shell/PagehostMain.cpp", "workingNotice"),
                 ("host/shell/PagehostMain.cpp", "completionWords"), ("host/shell/PagehostMain.cpp", "completionNext"),
                 ("host/shell/PagehostMain.cpp", "wordBreaks"), ("host/shell/PagehostMain.cpp", "quotes"),
                 ("host/shell/PagehostMain.cpp", "progressOutput"),
                 ("host/shell/PagehostMain.cpp", "lastFailedLine")}
# Tests keep what they like: a folder of this name is not read.
SKIPPED_FOLDERS = {"tests"}

TOKEN = re.compile(r"[A-Za-z_]\w*|::|->|\S")


def strip(text):
    """The text with comments, string and character literals and preprocessor lines blanked
    (newlines kept, so line numbers hold)."""
    out = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c == "#":
            # A directive runs to the end of the line, with its continuations.
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    out.append("\n")
                    i += 2
                    continue
                i += 1
            continue
        if c == "/" and text.startswith("//", i):
            while i < n and text[i] != "\n":
                i += 1
            continue
        if c == "/" and text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append("".join(ch if ch == "\n" else " " for ch in text[i:end]))
            i = end
            continue
        if c == "R" and text.startswith('R"', i):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if m:
                end = text.find(")" + m.group(1) + '"', i)
                end = n if end < 0 else end + len(m.group(1)) + 2
                out.append('""' + "".join("\n" for ch in text[i:end] if ch == "\n"))
                i = end
                continue
        if c in "\"'":
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
            continue
        out.append(c)
        line_start = c == "\n" or (line_start and c in " \t")
        i += 1
    return "".join(out)


def opens(statement):
    """What a '{' ending `statement` opens: namespace, class, init (a braced initializer, part
    of the statement) or block (a function body, a lambda, a control statement)."""
    s = statement.strip()
    if re.match(r"^(inline\s+)?namespace\b", s) or re.match(r'^extern\s*""$', s):
        return "namespace"
    if re.search(r"(^|[\s;>])(class|struct|union|enum)\b[^=(]*$", s) and not s.endswith(")"):
        return "class"
    if s.endswith("]") or re.search(r"\]\s*\([^()]*\)\s*(mutable\s*)?(->\s*[\w:<>*& ]+)?$", s):
        return "block"  # a lambda's body
    if s.endswith(("=", ",", "(", "{", "[", "return")) or (
            re.search(r"[\w>\]]$", s) and not re.search(r"\b(else|do|try)$", s)):
        # Foo x{...}, x = {...}, f({...}): an initializer, unless it follows a declarator's ')'
        # (a function body) or a keyword that opens a block.
        if re.search(r"\)\s*(const|override|final|noexcept|mutable)?(\s*->\s*[\w:<>*& ]+)?$", s):
            return "block"
        return "init"
    return "block"


def without_templates(text):
    """`text` with its template argument lists left out (std::function<void(int)>)."""
    while True:
        shorter = re.sub(r"<[^<>;{}=]*>", "", text)
        if shorter == text:
            return text
        text = shorter


def variable(statement):
    """Whether a namespace-scope statement defines a variable that is not const."""
    s = " ".join(statement.split())
    if not s:
        return False
    first = s.split(" ", 1)[0]
    if first in ("using", "typedef", "template", "friend", "static_assert", "namespace", "class", "struct",
                 "union", "enum", "extern", "public:", "private:", "protected:", "return"):
        return False
    if re.search(r"\b(constexpr|constinit)\b", s):
        return False
    if re.match(r"^(static\s+|inline\s+|thread_local\s+)*const\b", s) or re.search(r"\*\s*const\b", s):
        return False
    if re.search(r"=\s*(default|delete)$", s):
        return False
    # Template arguments may hold parentheses (std::function<void(int)>): leave them out.
    bare = without_templates(s)
    # A function's declaration or a macro: a parameter list before any initializer. (T x(args);
    # looks the same; this code base initializes variables with = or braces.)
    paren = bare.find("(")
    if paren >= 0 and all(paren < i for i in (bare.find("="), bare.find("{")) if i >= 0):
        return False
    if "operator" in bare.split("=", 1)[0]:
        return False
    return bool(re.search(r"[\w\]>]\s*(=|\{|;|$|\[)", s + ";"))


def scan(path):
    text = strip(open(path, encoding="utf-8", errors="replace").read())
    found = []
    stack = []  # kinds of the open braces
    statement = []
    start_line = 1
    line = 1
    for ch in text:
        if ch == "\n":
            line += 1
        if ch == "{":
            kind = opens("".join(statement))
            stack.append(kind)
            if kind in ("init",):
                statement.append(ch)
            else:
                statement = []
            continue
        if ch == "}":
            kind = stack.pop() if stack else "block"
            if kind == "init":
                statement.append(ch)
            else:
                statement = []
            continue
        if ch == ";":
            s = "".join(statement)
            outer = [k for k in stack if k != "init"]
            text_s = " ".join(s.split())
            if stack and stack[-1] == "init":
                statement.append(ch)
                continue
            if all(k == "namespace" for k in outer):
                if variable(text_s):
                    found.append((start_line, text_s))
            elif outer and outer[-1] == "block":
                declared = without_templates(text_s).split("=", 1)[0].split("{", 1)[0]
                if re.match(r"^(static|thread_local)\b(?!_)", text_s) and not re.search(r"\b(const|constexpr)\b", declared):
                    found.append((start_line, text_s))
            statement = []
            continue
        if not statement or not "".join(statement).strip():
            if not ch.isspace():
                start_line = line
                statement = []
        statement.append(ch)
    return found


def declared_name(statement):
    """The name a variable's statement declares: the last name before its initializer."""
    head = re.split(r"[={\[]", without_templates(statement), 1)[0]
    names = re.findall(r"[A-Za-z_]\w*", head)
    return names[-1] if names else ""


def main():
    root = sys.argv[1]
    folders = sys.argv[2:]
    if not folders:
        sys.exit(__doc__)
    problems = []
    for top in folders:
        if not os.path.isdir(os.path.join(root, top)):
            sys.exit(f"NoProcessState: no folder {top} in {root}")
        for folder, subfolders, files in os.walk(os.path.join(root, top)):
            subfolders[:] = sorted(f for f in subfolders if f not in SKIPPED_FOLDERS)
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(folder, name)
                relative = os.path.relpath(path, root)
                if relative in ALLOWED:
                    continue
                for line, statement in scan(path):
                    if (relative, declared_name(statement)) in ALLOWED_NAMES:
                        continue
                    shown = statement if len(statement) <= 100 else statement[:97] + "..."
                    problems.append(f"{relative}:{line}: {shown}")
    if problems:
        print("state kept by the process, not by a run (move it into the area's run part, or into an")
        print("object of the session in a plug-in):")
        for p in problems:
            print("  " + p)
        return 1
    print("no process state outside the run's accessors and the plug-in modules' own")
    return 0


if __name__ == "__main__":
    sys.exit(main())
