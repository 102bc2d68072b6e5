#!/usr/bin/env bash
# check-exports.sh DIR...: every plug-in library below the folders defines GetPlugIn as its
# only dynamic symbol (the linker's own markers aside).
set -uo pipefail
status=0
count=0
while IFS= read -r lib; do
  count=$((count + 1))
  symbols=$(nm -D --defined-only "$lib" | awk '{print $NF}' | grep -v -E '^(_init|_fini|_edata|_end|__bss_start)$' | sort)
  if [ "$symbols" != "GetPlugIn" ]; then
    echo "$lib exports: $(echo "$symbols" | tr '\n' ' ')"
    status=1
  fi
done < <(find "$@" -name '*.so' -type f 2>/dev/null | grep -v -e '/fixture_no_getplugin/' -e '/no_getplugin.so$')
echo "checked $count plug-in libraries"
# Finding nothing to check means the plug-ins are not where the build puts them: not a pass.
[ "$count" -gt 0 ] || status=1
exit $status
