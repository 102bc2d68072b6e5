# pagehost_add_unit_tests(<target> [ENVIRONMENT <entry>...] [ENVIRONMENT_MODIFICATION <entry>...]):
# one ctest entry, unit.<target>, that runs the whole test binary <target> in one process: a test
# that leaves something behind for the next (a plug-in still loaded, a file kept open) fails it,
# and a sanitized process starts and loads its plug-ins once a binary, not once a test case.
# ctest runs the binaries (and the integration scripts) side by side; `ctest -R unit.host_tests_base`
# runs one binary, and `build/test/.../host_tests_base --gtest_filter=...` one test case.
function(pagehost_add_unit_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 U "" "" "ENVIRONMENT;ENVIRONMENT_MODIFICATION")
  # GoogleTest and the standard library headers every test file reads, parsed once a binary: they
  # are most of a test file's compile in the sanitizer build.
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <algorithm> <filesystem> <fstream> <functional>
                            <map> <memory> <set> <sstream> <string> <vector>)
  add_test(NAME unit.${target} COMMAND ${target} --gtest_brief=1)
  # A whole binary of a sanitizer build takes minutes on a busy small machine. The larger a binary,
  # the sooner ctest starts it, so that the longest do not end the run alone on a small machine.
  get_target_property(sources ${target} SOURCES)
  list(LENGTH sources cost)
  set_tests_properties(unit.${target} PROPERTIES TIMEOUT 3600 COST ${cost})
  if(U_ENVIRONMENT)
    set_tests_properties(unit.${target} PROPERTIES ENVIRONMENT "${U_ENVIRONMENT}")
  endif()
  if(U_ENVIRONMENT_MODIFICATION)
    set_tests_properties(unit.${target} PROPERTIES ENVIRONMENT_MODIFICATION "${U_ENVIRONMENT_MODIFICATION}")
  endif()
endfunction()
