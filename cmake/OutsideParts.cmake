# Benchmarks and fuzz entry points that an owner (the host, a plug-in) contributes for its own code.
#
# bench/ and fuzz/ drive a host from outside, through the SDK, the driver API and the test support:
# they reach no private folder (host/src, a plug-in's src/). What needs an owner's private headers
# or sources lives with the owner, in its bench/ or fuzz/ folder, and is declared from the owner's
# CMakeLists.txt with the owner's own include path. bench/CMakeLists.txt and fuzz/CMakeLists.txt
# build the declared parts beside their own (they are read after every owner), and the probe
# layers.OutsideSeesNoPrivateFolder lets each part reach its own owner's private folder only.
#
#   pagehost_bench_part(SOURCES file... [INCLUDES dir...])
#     Compiled into pagehost_bench (and once, without the sanitizers, in the test preset).
#   pagehost_fuzz_part(NAME name CORPUS corpus SOURCES file... [INCLUDES dir...] [LIBS lib...])
#     The fuzz target fuzz_NAME (and its replay fuzz_NAME_replay, run over fuzz/corpus/CORPUS).
#
# Relative files and folders are taken from the calling folder; the owner is that folder's name.

function(pagehost_outside_paths out)
  set(paths)
  foreach(path ${ARGN})
    if(path MATCHES "^\\$<" OR IS_ABSOLUTE "${path}")
      list(APPEND paths "${path}")
    else()
      list(APPEND paths "${CMAKE_CURRENT_SOURCE_DIR}/${path}")
    endif()
  endforeach()
  set(${out} ${paths} PARENT_SCOPE)
endfunction()

function(pagehost_bench_part)
  cmake_parse_arguments(P "" "" "SOURCES;INCLUDES" ${ARGN})
  get_filename_component(owner "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  pagehost_outside_paths(sources ${P_SOURCES})
  pagehost_outside_paths(includes ${P_INCLUDES})
  set_property(GLOBAL APPEND PROPERTY PAGEHOST_BENCH_PARTS ${owner})
  set_property(GLOBAL APPEND PROPERTY PAGEHOST_BENCH_PART_SOURCES_${owner} ${sources})
  set_property(GLOBAL APPEND PROPERTY PAGEHOST_BENCH_PART_INCLUDES_${owner} ${includes})
endfunction()

function(pagehost_fuzz_part)
  cmake_parse_arguments(P "" "NAME;CORPUS" "SOURCES;INCLUDES;LIBS" ${ARGN})
  get_filename_component(owner "${CMAKE_CURRENT_SOURCE_DIR}" NAME)
  pagehost_outside_paths(sources ${P_SOURCES})
  pagehost_outside_paths(includes ${P_INCLUDES})
  set_property(GLOBAL APPEND PROPERTY PAGEHOST_FUZZ_PARTS ${P_NAME})
  set_property(GLOBAL PROPERTY PAGEHOST_FUZZ_PART_OWNER_${P_NAME} ${owner})
  set_property(GLOBAL PROPERTY PAGEHOST_FUZZ_PART_CORPUS_${P_NAME} ${P_CORPUS})
  set_property(GLOBAL PROPERTY PAGEHOST_FUZZ_PART_SOURCES_${P_NAME} ${sources})
  set_property(GLOBAL PROPERTY PAGEHOST_FUZZ_PART_INCLUDES_${P_NAME} ${includes})
  set_property(GLOBAL PROPERTY PAGEHOST_FUZZ_PART_LIBS_${P_NAME} ${P_LIBS})
endfunction()

# Writes what the probe reads of `target`: its owner (when it is an owner's part), its include
# path, a line "--", its sources.
function(pagehost_outside_lists target owner)
  file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/outside-includes/${target}.txt"
       CONTENT "owner ${owner}\n$<JOIN:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,\n>\n--\n$<JOIN:$<TARGET_PROPERTY:${target},SOURCES>,\n>\n")
endfunction()
