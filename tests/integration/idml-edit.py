#!/usr/bin/env python3
"""idml-edit.py SOURCE TARGET PART OLD NEW [PART OLD NEW ...]: writes TARGET, a copy of the
package SOURCE in which each named PART has its text OLD replaced by NEW (each OLD must occur).
Scripts use it in their setup lines to make small packages from the sample packages."""
import sys
import zipfile

source, target, edits = sys.argv[1], sys.argv[2], sys.argv[3:]
if len(edits) % 3 != 0:
    sys.exit("usage: idml-edit.py SOURCE TARGET PART OLD NEW [PART OLD NEW ...]")
with zipfile.ZipFile(source) as src, zipfile.ZipFile(target, "w") as dst:
    for info in src.infolist():
        data = src.read(info.filename)
        for i in range(0, len(edits), 3):
            part, old, new = edits[i : i + 3]
            if info.filename == part:
                if old.encode() not in data:
                    sys.exit(f"{part}: no {old}")
                data = data.replace(old.encode(), new.encode())
        dst.writestr(info, data)
