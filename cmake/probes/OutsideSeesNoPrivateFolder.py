#!/usr/bin/env python3
"""Fails when the benchmarks or the fuzz targets reach a private folder: host/src (the areas'
sources and private headers) or a plug-in's src/. What they measure or feed they reach through
the SDK (host/include), the driver API (host/driver) and the test support, like any other code
that drives a host from outside.

It reads the folders' sources and each target's include path and sources (one file per target in
LISTS_DIR: the include path, a line "--", then the sources) and reports
  - a private folder on a target's include path,
  - a source of a private folder compiled into a target,
  - an #include in bench/ or fuzz/ that resolves to a file of a private folder.
The reports listed in KNOWN are left out (they wait to move to their owners); a KNOWN report no
longer made fails too, so that the list only shrinks.

usage: OutsideSeesNoPrivateFolder.py PROJECT_DIR LISTS_DIR FOLDER..."""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')

# What the benchmarks and fuzz targets still take from private folders, to be moved to their
# owners (an owner's benchmark or fuzz entry point, built with its own include path) or reached
# through driver headers. Nothing may be added here.
KNOWN = set([
    "bench/HostileInputBench.cpp:20: includes idml/IdmlXml.h of host/src/",
    "bench/IdmlBench.cpp:24: includes idml/IdmlPackage.h of host/src/",
    "bench/IdmlBench.cpp:25: includes idml/IdmlXml.h of host/src/",
    "bench/LargeDocumentBench.cpp:43: includes INimbalGatherer.h of document-checker/src/",
    "bench/LargeFractionsBench.cpp:20: includes FractionsID.h of fractions/src/",
    "bench/LayoutBench.cpp:33: includes RanvikSaveRoutines.h of spacing-controls/src/",
    "bench/RanvikFitTextBench.cpp:14: includes IRanvikSelectionSuite.h of spacing-controls/src/",
    "bench/ShortcutSetBench.cpp:9: includes action/ShortcutSets.h of host/src/",
    "bench/SorlinBench.cpp:33: includes ISorlinSwatchUtils.h of colour-finder/src/",
    "bench/SorlinListBench.cpp:20: includes ISorlinSwatchList.h of colour-finder/src/",
    "bench/TextBench.cpp:21: includes text/TextPrivate.h of host/src/",
    "bench/TextBench.cpp:22: includes text/TextStoryParts.h of host/src/",
    "bench/VelumoBench.cpp:44: includes IVelumoStyleUtils.h of style-tools/src/",
    "fuzz/FuzzArchives.cpp:9: includes ZedovoviArchive.h of preferences-backup/src/",
    "fuzz/FuzzFeeds.cpp:12: includes HintoraID.h of tips/src/",
    "fuzz/FuzzFeeds.cpp:20: includes ZeploID.h of shortcuts-panel/src/",
    "fuzz/FuzzShortcutSets.cpp:6: includes action/ShortcutSets.h of host/src/",
    "fuzz_archives_replay: host/src is on its include path",
    "fuzz_archives_replay: links the objects of the plug-in Zedovovi",
    "fuzz_archives_replay: preferences-backup/src is on its include path",
    "fuzz_defaults_replay: host/src is on its include path",
    "fuzz_documents_replay: host/src is on its include path",
    "fuzz_feeds_replay: host/src is on its include path",
    "fuzz_feeds_replay: shortcuts-panel/src is on its include path",
    "fuzz_feeds_replay: tips/src is on its include path",
    "fuzz_fixtures_replay: host/src is on its include path",
    "fuzz_packages_replay: host/src is on its include path",
    "fuzz_resources_replay: host/src is on its include path",
    "fuzz_scripts_replay: host/src is on its include path",
    "fuzz_shortcut-sets_replay: host/src is on its include path",
    "fuzz_tagged-text_replay: host/src is on its include path",
    "pagehost_bench_compiles: colour-finder/src is on its include path",
    "pagehost_bench_compiles: compiles spacing-controls/src/RanvikSaveRoutines.cpp",
    "pagehost_bench_compiles: document-checker/src is on its include path",
    "pagehost_bench_compiles: fractions/src is on its include path",
    "pagehost_bench_compiles: host/src is on its include path",
    "pagehost_bench_compiles: spacing-controls/src is on its include path",
    "pagehost_bench_compiles: style-tools/src is on its include path",
])


def main():
    project = os.path.realpath(sys.argv[1])
    lists = sys.argv[2]
    folders = sys.argv[3:]

    def private(path):
        """The private folder (relative to the project) that holds `path`, or None."""
        relative = os.path.relpath(os.path.realpath(path), project)
        parts = relative.split(os.sep)
        if len(parts) >= 2 and parts[0] != ".." and parts[1] == "src" and \
                os.path.isdir(os.path.join(project, parts[0], "src")):
            return parts[0] + "/src"
        return None

    problems = []
    paths = {}
    for name in sorted(os.listdir(lists)):
        with open(os.path.join(lists, name), encoding="utf-8") as text:
            lines = [line.strip() for line in text if line.strip()]
        split = lines.index("--") if "--" in lines else len(lines)
        includes, sources = lines[:split], lines[split + 1:]
        target = name[: -len(".txt")]
        paths[target] = includes
        for include in includes:
            if private(include):
                problems.append(f"{target}: {os.path.relpath(include, project)} is on its include path")
        for source in sources:
            objects = re.search(r"/CMakeFiles/(\w+)_objects\.dir/", source)
            if objects:
                problems.append(f"{target}: links the objects of the plug-in {objects.group(1)}")
            elif os.path.isabs(source) and private(source):
                problems.append(f"{target}: compiles {os.path.relpath(source, project)}")
    search = list(dict.fromkeys(include for includes in paths.values() for include in includes))

    for top in folders:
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
                                owner = private(candidate)
                                if owner:
                                    problems.append(f"{shown}:{number}: includes {m.group(1)} of {owner}/")
                                break
    problems = list(dict.fromkeys(problems))
    new = [problem for problem in problems if problem not in KNOWN]
    gone = sorted(KNOWN - set(problems))
    if new:
        print("benchmarks and fuzz targets reach private folders (host/src, a plug-in's src/):")
        for problem in new:
            print("  " + problem)
    if gone:
        print("no longer so: remove from KNOWN in " + os.path.basename(__file__) + ":")
        for problem in gone:
            print("  " + problem)
    if new or gone:
        return 1
    print(f"benchmarks and fuzz targets reach no private folder beyond the {len(KNOWN)} reaches known")
    return 0


if __name__ == "__main__":
    sys.exit(main())
