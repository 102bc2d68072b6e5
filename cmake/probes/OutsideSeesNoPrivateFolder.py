#!/usr/bin/env python3
"""Fails when the benchmarks or the fuzz targets reach a private folder: host/src (the areas'
sources and private headers), a plug-in's src/, the shell's folder host/shell or the host tests'
host/tests (what they share with others lies in a library of its own: host/script, the script
reader; host/packagekit, the packages built in memory). What they measure or feed they reach through
the SDK (host/include), the driver API (host/driver) and the test support, like any other code
that drives a host from outside. What needs an owner's private headers is the owner's own part
(its bench/ or fuzz/ folder, cmake/OutsideParts.cmake), which may reach that owner's private
folder and no other.

It reads the folders' sources and each target's owner, include path and sources (one file per
target in LISTS_DIR: a line "owner NAME", NAME empty for bench/ and fuzz/ themselves, the include
path, a line "--", then the sources) and reports
  - another's private folder on a target's include path,
  - another's private source, or another plug-in's objects, compiled into a target,
  - an #include in bench/, fuzz/ or an owner's part that resolves to another's private folder.

usage: OutsideSeesNoPrivateFolder.py PROJECT_DIR LISTS_DIR FOLDER..."""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def main():
    project = os.path.realpath(sys.argv[1])
    lists = sys.argv[2]
    folders = sys.argv[3:]

    def private(path):
        """The private folder (relative to the project) that holds `path`, or None."""
        relative = os.path.relpath(os.path.realpath(path), project)
        parts = relative.split(os.sep)
        if len(parts) >= 2 and parts[0] == "host" and parts[1] in ("shell", "tests"):
            return "host/" + parts[1]
        if len(parts) >= 2 and parts[0] != ".." and parts[1] == "src" and \
                os.path.isdir(os.path.join(project, parts[0], "src")):
            return parts[0] + "/src"
        return None

    def others(path, owner):
        """The private folder of someone other than `owner` that holds `path`, or None."""
        folder = private(path)
        return folder if folder and folder != owner + "/src" else None

    problems = []
    paths = {}
    for name in sorted(os.listdir(lists)):
        with open(os.path.join(lists, name), encoding="utf-8") as text:
            lines = [line.strip() for line in text if line.strip()]
        owner = ""
        if lines and lines[0].startswith("owner"):
            owner = lines.pop(0)[len("owner"):].strip()
        split = lines.index("--") if "--" in lines else len(lines)
        includes, sources = lines[:split], lines[split + 1:]
        target = name[: -len(".txt")]
        paths.setdefault(owner, []).extend(includes)
        for include in includes:
            if others(include, owner):
                problems.append(f"{target}: {os.path.relpath(include, project)} is on its include path")
        for source in sources:
            objects = re.search(r"/([^/]+)/CMakeFiles/(\w+)_objects\.dir/", source)
            if objects:
                if objects.group(1) != owner:
                    problems.append(f"{target}: links the objects of the plug-in {objects.group(2)}")
            elif os.path.isabs(source) and others(source, owner):
                problems.append(f"{target}: compiles {os.path.relpath(source, project)}")

    # bench/ and fuzz/ as they are named, and every owner's parts (OWNER/bench, OWNER/fuzz).
    scanned = [(top, "") for top in folders]
    for top in sorted(os.listdir(project)):
        if top in folders or top.startswith(".") or top == "build":
            continue
        for part in folders:
            if os.path.isdir(os.path.join(project, top, part)):
                scanned.append((os.path.join(top, part), top))
    for top, owner in scanned:
        # Its own include path first, then every other target's, so that a header of another's
        # private folder is found even where this part's path does not reach it.
        search = list(dict.fromkeys(paths.get(owner, []) + [i for includes in paths.values() for i in includes]))
        for root, _, files in sorted(os.walk(os.path.join(project, top))):
            for file in sorted(files):
                if not file.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(root, file)
                shown = os.path.relpath(path, project)
                with open(path, encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        for folder in [root] + search:
                            candidate = os.path.join(folder, m.group(1))
                            if os.path.isfile(candidate):
                                folder = others(candidate, owner)
                                if folder:
                                    problems.append(f"{shown}:{number}: includes {m.group(1)} of {folder}/")
                                break
    problems = list(dict.fromkeys(problems))
    if problems:
        print("benchmarks and fuzz targets reach private folders (host/src, a plug-in's src/, host/shell,")
        print("host/tests):")
        for problem in problems:
            print("  " + problem)
        return 1
    print(f"benchmarks and fuzz targets reach no private folder but their owners' ({len(paths)} owners read)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
