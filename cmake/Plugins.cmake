# add_suite_plugin(<target>
#     SOURCES <files...>           the plug-in's own sources
#     [RESOURCES <dir>]            its resource sources (compiled into the library)
#     [TEST_SOURCES <files...>]    its unit tests (linked with the plug-in's objects and the host)
#     [LIBS <libs...>]             further libraries (Boost, ...)
#     [OUTPUT_NAME <name>]         file name without suffix (default: <target>)
#     [SESSION_POINTER]            the skeleton keeps the session it is given (see common/)
#     [PLUGIN_CLASS <class>]       the plug-in object's class, derived from PlugIn, declared in
#                                  <class>.h on the plug-in's include path (default: PlugIn)
#     [COMMON_PIECES <piece>...]   opt-in parts of common/ (common/<piece>/: feeds)
#     [TEST_ONLY]                  a test-only plug-in: lands in test-plugins/<target>/
#     [NO_COMMON])                 leave out the shared skeleton (loader tests use this)
#
# Builds one deliverable as a module library that exports only GetPlugIn, links against the host
# library with no undefined symbols left, carries its compiled resources, and (when tests are
# built and TEST_SOURCES are given) its unit-test executable <target>_tests.
function(add_suite_plugin target)
  cmake_parse_arguments(P "SESSION_POINTER;TEST_ONLY;NO_COMMON" "RESOURCES;OUTPUT_NAME;PLUGIN_CLASS"
                        "SOURCES;TEST_SOURCES;LIBS;COMMON_PIECES" ${ARGN})
  if(NOT P_OUTPUT_NAME)
    set(P_OUTPUT_NAME ${target})
  endif()

  set(objs ${target}_objects)
  add_library(${objs} OBJECT ${P_SOURCES})
  if(NOT P_NO_COMMON)
    # Globbed here rather than taken from common/'s cache entry, which a first configure has not
    # written yet when plug-ins are declared before common/ is read.
    file(GLOB common_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/common/*.cpp")
    target_sources(${objs} PRIVATE ${common_sources})
  endif()
  # What only some plug-ins need of common/ lies in a folder of its own, compiled in on request.
  set(piece_dirs)
  foreach(piece ${P_COMMON_PIECES})
    set(piece_dir "${PROJECT_SOURCE_DIR}/common/${piece}")
    if(NOT IS_DIRECTORY "${piece_dir}")
      message(FATAL_ERROR "add_suite_plugin(${target}): no common piece ${piece} (common/${piece}/)")
    endif()
    file(GLOB piece_sources CONFIGURE_DEPENDS "${piece_dir}/*.cpp")
    target_sources(${objs} PRIVATE ${piece_sources})
    list(APPEND piece_dirs "${piece_dir}")
  endforeach()
  target_include_directories(${objs} PRIVATE ${piece_dirs})
  target_link_libraries(${objs} PUBLIC pagehost suite_common ${P_LIBS})
  set_target_properties(${objs} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  if(P_SESSION_POINTER)
    target_compile_definitions(${objs} PUBLIC PLUGIN_KEEPS_SESSION=1)
  endif()
  if(P_PLUGIN_CLASS)
    target_compile_definitions(${objs} PUBLIC PLUGIN_OBJECT_CLASS=${P_PLUGIN_CLASS}
                                              PLUGIN_OBJECT_HEADER="${P_PLUGIN_CLASS}.h")
  endif()
  if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/src")
    target_include_directories(${objs} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/src")
  endif()

  add_library(${target} MODULE $<TARGET_OBJECTS:${objs}>)
  target_link_libraries(${target} PRIVATE pagehost ${P_LIBS})
  # Hidden visibility alone lets template instances of the standard library escape with default
  # visibility; the version script leaves GetPlugIn the only export.
  set(exports "${CMAKE_BINARY_DIR}/plugin-exports.map")
  if(NOT EXISTS "${exports}")
    file(WRITE "${exports}" "{\n  global: GetPlugIn;\n  local: *;\n};\n")
  endif()
  target_link_options(${target} PRIVATE -Wl,--no-undefined "-Wl,--version-script=${exports}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${exports}")
  if(P_TEST_ONLY)
    set(outdir "${PAGEHOST_TEST_PLUGINS_DIR}/${target}")
  else()
    set(outdir "${PAGEHOST_PLUGINS_DIR}")
    set_property(GLOBAL APPEND PROPERTY PAGEHOST_SUITE_PLUGINS ${target})
  endif()
  set_target_properties(${target} PROPERTIES PREFIX "" SUFFIX ".so" OUTPUT_NAME "${P_OUTPUT_NAME}"
                                             LIBRARY_OUTPUT_DIRECTORY "${outdir}")
  if(P_RESOURCES)
    pagehost_add_resources(${target} "${P_RESOURCES}")
  endif()

  set(include_lists ${objs})
  if(PAGEHOST_BUILD_TESTS AND P_TEST_SOURCES)
    add_executable(${target}_tests ${P_TEST_SOURCES} $<TARGET_OBJECTS:${objs}>)
    target_link_libraries(${target}_tests PRIVATE pagehost pagehost_test_support suite_common ${P_LIBS})
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/src")
      target_include_directories(${target}_tests PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/src")
    endif()
    target_include_directories(${target}_tests PRIVATE ${piece_dirs})
    list(APPEND include_lists ${target}_tests)
    pagehost_add_unit_tests(${target}_tests ENVIRONMENT "PAGEHOST_PLUGINS_DIR=${PAGEHOST_PLUGINS_DIR}"
                            ENVIRONMENT_MODIFICATION "LSAN_OPTIONS=set:use_tls=0:${PAGEHOST_LSAN_OPTIONS}")
  endif()
  # What the plug-in and its tests see, read by layers.PluginSharesOnlyHeaders: its folder, then
  # its include path (evaluated here, where its libraries' targets are known).
  if(NOT P_TEST_ONLY)
    foreach(seeing ${include_lists})
      file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/plugin-includes/${seeing}.txt"
           CONTENT "${CMAKE_CURRENT_SOURCE_DIR}\n$<JOIN:$<TARGET_PROPERTY:${seeing},INCLUDE_DIRECTORIES>,\n>\n")
    endforeach()
  endif()
endfunction()

# suite_ship_file(<target> <source> <path>): a file of the deliverable <target> that must lie in
# the application folder at <path> (relative to it, e.g. "Plug-Ins/Quarnel/Zeplo Panel
# Template.inx"). The build copies it to the folder "application" beside the plug-ins folder;
# pagehost installs that folder's files under its root's application folder when it starts, for
# the main job and for every test run alike.
function(suite_ship_file target source path)
  get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  set(out "${PAGEHOST_APPLICATION_DIR}/${path}")
  string(MAKE_C_IDENTIFIER "${path}" tag)
  add_custom_command(OUTPUT "${out}" COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${out}"
                     DEPENDS "${source}" COMMENT "Shipping ${path}" VERBATIM)
  add_custom_target(${target}_ship_${tag} DEPENDS "${out}")
  add_dependencies(${target} ${target}_ship_${tag})
endfunction()

# suite_shared_source(<target> <owner> <file>...): compiles each <file> (a routine of the plug-in
# in folder <owner>, e.g. spacing-controls; relative to its src/) into the plug-in <target>, as
# the plug-ins share routines, and lets <target> and its tests see only each routine's own header
# (<file> with .h), never the rest of the owner's folder. The routine itself compiles with its
# owner's folder on its path. Call it after add_suite_plugin(<target> ...):
#
#     suite_shared_source(Fractions spacing-controls RanvikResponderRoutines.cpp)
#
# The header lands in build/<preset>/shared-headers/<target>/ (a link to the owner's file).
function(suite_shared_source target owner)
  set(owner_src "${PROJECT_SOURCE_DIR}/${owner}/src")
  if(NOT IS_DIRECTORY "${owner_src}")
    message(FATAL_ERROR "suite_shared_source(${target}): no plug-in folder ${owner}/src")
  endif()
  set(exposed "${CMAKE_BINARY_DIR}/shared-headers/${target}")
  file(MAKE_DIRECTORY "${exposed}")
  foreach(file ${ARGN})
    get_filename_component(source "${file}" ABSOLUTE BASE_DIR "${owner_src}")
    if(NOT EXISTS "${source}")
      message(FATAL_ERROR "suite_shared_source(${target}): ${owner}/src/${file} does not exist")
    endif()
    get_filename_component(folder "${source}" DIRECTORY)
    get_filename_component(stem "${source}" NAME_WE)
    target_sources(${target}_objects PRIVATE "${source}")
    set_source_files_properties("${source}" TARGET_DIRECTORY ${target}_objects PROPERTIES INCLUDE_DIRECTORIES
                                                                                           "${folder}")
    if(EXISTS "${folder}/${stem}.h")
      file(CREATE_LINK "${folder}/${stem}.h" "${exposed}/${stem}.h" SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target}_objects PRIVATE "${exposed}")
  if(TARGET ${target}_tests)
    target_include_directories(${target}_tests PRIVATE "${exposed}")
  endif()
endfunction()

# suite_test_support(<name> <owner> <file>...): a static library of test helpers (<file>s of the
# plug-in folder <owner>, relative to it) that other plug-ins' tests link; they see only the
# helpers' own headers. The local HTTP server of the download tests is one:
#
#     suite_test_support(suite_test_http quarnel-core tests/TestHttpServer.cpp)
function(suite_test_support name owner)
  set(exposed "${CMAKE_BINARY_DIR}/shared-headers/${name}")
  file(MAKE_DIRECTORY "${exposed}")
  set(sources)
  foreach(file ${ARGN})
    get_filename_component(source "${file}" ABSOLUTE BASE_DIR "${PROJECT_SOURCE_DIR}/${owner}")
    get_filename_component(folder "${source}" DIRECTORY)
    get_filename_component(stem "${source}" NAME_WE)
    list(APPEND sources "${source}")
    if(EXISTS "${folder}/${stem}.h")
      file(CREATE_LINK "${folder}/${stem}.h" "${exposed}/${stem}.h" SYMBOLIC)
    endif()
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${exposed}")
  find_package(Threads REQUIRED)
  target_link_libraries(${name} PUBLIC Threads::Threads)
endfunction()

# layers.PluginSharesOnlyHeaders: fails when a plug-in or its tests have another plug-in's folder
# on their include path, or include a header of another plug-in's folder by a relative path: what
# one plug-in uses of another comes through suite_shared_source or suite_test_support.
function(suite_add_sharing_probe)
  if(PAGEHOST_BUILD_TESTS)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    add_test(NAME layers.PluginSharesOnlyHeaders
             COMMAND ${Python3_EXECUTABLE} "${PROJECT_SOURCE_DIR}/cmake/probes/PluginSharesOnlyHeaders.py"
                     "${PROJECT_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/plugin-includes")
  endif()
endfunction()
cmake_language(DEFER CALL suite_add_sharing_probe)
