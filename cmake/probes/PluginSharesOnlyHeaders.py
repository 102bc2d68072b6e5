#!/usr/bin/env python3
"""Fails when a plug-in sees more of another plug-in than the routines it shares: another
plug-in's folder on the include path of a plug-in or of its tests, or an include that reaches
into another plug-in's folder by a relative path. Sharing goes through suite_shared_source and
suite_test_support (cmake/Plugins.cmake), which expose only the shared routines' headers.

usage: PluginSharesOnlyHeaders.py PROJECT_DIR INCLUDE_LISTS_DIR
(one file per target there: the plug-in's folder on the first line, its include path below)"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def main():
    project = os.path.realpath(sys.argv[1])
    lists = sys.argv[2]
    targets = []
    for name in sorted(os.listdir(lists)):
        with open(os.path.join(lists, name), encoding="utf-8") as text:
            lines = [line.strip() for line in text if line.strip()]
        targets.append((name[: -len(".txt")], os.path.realpath(lines[0]), lines[1:]))
    plugin_dirs = sorted({folder for _, folder, _ in targets})

    def owner(path):
        path = os.path.realpath(path)
        for folder in plugin_dirs:
            if path == folder or path.startswith(folder + os.sep):
                return folder
        return None

    def shown(path):
        return os.path.relpath(os.path.realpath(path), project)

    problems = []
    for name, folder, includes in targets:
        for include in includes:
            other = owner(include)
            if other and other != folder:
                problems.append(f"{name}: {shown(include)} is on its include path (share a routine with "
                                f"suite_shared_source, test helpers with suite_test_support)")
    for folder in plugin_dirs:
        for root, _, files in os.walk(folder):
            for file in sorted(files):
                if not file.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(root, file)
                with open(path, encoding="utf-8", errors="replace") as text:
                    for number, line in enumerate(text, 1):
                        m = INCLUDE.match(line)
                        if not m or "/" not in m.group(1):
                            continue
                        other = owner(os.path.join(root, m.group(1)))
                        if other and other != folder:
                            problems.append(f"{shown(path)}:{number}: includes {m.group(1)} of {shown(other)}/")
    if problems:
        print("plug-ins reach into other plug-ins' folders:")
        for problem in problems:
            print("  " + problem)
        return 1
    print(f"{len(targets)} plug-in targets see only the shared headers of other plug-ins")
    return 0


if __name__ == "__main__":
    sys.exit(main())
