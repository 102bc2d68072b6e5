#!/usr/bin/env python3
"""Checks a probe against a folder of cases: runs PROBE over FOLDER (relative to ROOT) and passes
only when it fails naming exactly the lines marked "// FLAGGED" in the folder's sources, so that a
probe that stops seeing a kind of fault fails too.

usage: ExpectFlagged.py PROBE ROOT FOLDER"""
import os
import re
import subprocess
import sys


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    probe, root, folder = sys.argv[1:]
    expected = set()
    for top, _, files in os.walk(os.path.join(root, folder)):
        for name in files:
            path = os.path.join(top, name)
            with open(path, encoding="utf-8") as text:
                for number, line in enumerate(text, 1):
                    if re.search(r"//\s*FLAGGED\b", line):
                        expected.add(f"{os.path.relpath(path, root)}:{number}")
    run = subprocess.run([sys.executable, probe, root, folder], capture_output=True, text=True)
    named = set(re.findall(r"^\s+(\S+:\d+):", run.stdout, re.M))
    missed, extra = expected - named, named - expected
    if run.returncode == 0 or missed or extra:
        print(run.stdout)
        for line in sorted(missed):
            print(f"not named: {line}")
        for line in sorted(extra):
            print(f"named but not marked: {line}")
        return 1
    print(f"{os.path.basename(probe)} names each of the {len(expected)} marked lines and no other")
    return 0


if __name__ == "__main__":
    sys.exit(main())
