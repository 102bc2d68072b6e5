# The host library's areas and their layers (docs/host-layers.md).
#
# pagehost_area(<name> [USES <area>...] [BACK_EDGES <area>...] [LIBS <lib>...])
#
# Declares one area of libpagehost: the sources in host/src/<name>/, the SDK headers in
# host/include/<name>/, the driver headers in host/driver/<name>/ and the internal headers (what
# only the areas above it and the host's unit tests call) in host/internal/<name>/. Areas are declared lowest
# first, and an area may USE only areas declared before it. BACK_EDGES names the few areas above
# it that it still reaches today; each is a debt listed in docs/host-layers.md, never a way to
# add a new dependency.
#
# Each area builds as an OBJECT library (pagehost_area_<name>) whose include roots hold only the
# areas it may see, so "#include "ui/IControlView.h"" in an area that may not use ui/ fails to
# compile. pagehost_check_layers() also reads every include of every area at configure time and
# names the file and line of one that crosses the layers.
set(PAGEHOST_HOST_DIR "${PROJECT_SOURCE_DIR}/host")
set(PAGEHOST_AREA_ROOTS "${CMAKE_BINARY_DIR}/host-areas")
set_property(GLOBAL PROPERTY PAGEHOST_AREAS "")

function(pagehost_area name)
  cmake_parse_arguments(A "" "" "USES;BACK_EDGES;LIBS" ${ARGN})
  get_property(declared GLOBAL PROPERTY PAGEHOST_AREAS)
  foreach(used ${A_USES})
    if(NOT used IN_LIST declared)
      message(FATAL_ERROR "pagehost_area(${name}): uses ${used}, which is not declared below it")
    endif()
  endforeach()
  foreach(above ${A_BACK_EDGES})
    if(above IN_LIST declared)
      message(FATAL_ERROR "pagehost_area(${name}): ${above} lies below it; list it under USES")
    endif()
  endforeach()
  # Every area below may be used through the ones it names: an area sees the whole closure.
  set(lower ${A_USES})
  foreach(used ${A_USES})
    get_property(closure GLOBAL PROPERTY PAGEHOST_AREA_LOWER_${used})
    list(APPEND lower ${closure})
  endforeach()
  list(REMOVE_DUPLICATES lower)
  set_property(GLOBAL PROPERTY PAGEHOST_AREA_LOWER_${name} "${lower}")
  set_property(GLOBAL PROPERTY PAGEHOST_AREA_BACK_EDGES_${name} "${A_BACK_EDGES}")
  set_property(GLOBAL APPEND PROPERTY PAGEHOST_AREAS ${name})

  file(GLOB sources CONFIGURE_DEPENDS "${PAGEHOST_HOST_DIR}/src/${name}/*.cpp")
  add_library(pagehost_area_${name} OBJECT ${sources})
  target_link_libraries(pagehost_area_${name} PRIVATE ${A_LIBS})
  if(PAGEHOST_LEAK_LEDGER)
    target_compile_definitions(pagehost_area_${name} PRIVATE PAGEHOST_LEAK_LEDGER=1)
  endif()
  set_property(GLOBAL APPEND PROPERTY PAGEHOST_AREA_LIBS ${A_LIBS})
endfunction()

# Gives every declared area its include roots, once all areas are declared (a back edge names
# an area declared later): build/host-areas/<area>/{sdk,driver,internal,src}/<visible area> are
# links to the visible areas' folders.
function(pagehost_finish_areas)
  get_property(areas GLOBAL PROPERTY PAGEHOST_AREAS)
  file(REMOVE_RECURSE "${PAGEHOST_AREA_ROOTS}")
  foreach(area ${areas})
    get_property(lower GLOBAL PROPERTY PAGEHOST_AREA_LOWER_${area})
    get_property(back GLOBAL PROPERTY PAGEHOST_AREA_BACK_EDGES_${area})
    set(visible ${area} ${lower} ${back})
    # What a back edge's area includes must be visible too.
    foreach(above ${back})
      get_property(closure GLOBAL PROPERTY PAGEHOST_AREA_LOWER_${above})
      list(APPEND visible ${closure})
    endforeach()
    list(REMOVE_DUPLICATES visible)
    set(roots)
    foreach(kind sdk driver internal src)
      set(root "${PAGEHOST_AREA_ROOTS}/${area}/${kind}")
      file(MAKE_DIRECTORY "${root}")
      list(APPEND roots "${root}")
    endforeach()
    foreach(seen ${visible})
      foreach(pair "sdk;include" "driver;driver" "internal;internal")
        list(GET pair 0 kind)
        list(GET pair 1 folder)
        if(IS_DIRECTORY "${PAGEHOST_HOST_DIR}/${folder}/${seen}")
          file(CREATE_LINK "${PAGEHOST_HOST_DIR}/${folder}/${seen}" "${PAGEHOST_AREA_ROOTS}/${area}/${kind}/${seen}"
               SYMBOLIC)
        endif()
      endforeach()
    endforeach()
    # An area's private headers are its own: of host/src it sees only its own folder.
    file(CREATE_LINK "${PAGEHOST_HOST_DIR}/src/${area}" "${PAGEHOST_AREA_ROOTS}/${area}/src/${area}" SYMBOLIC)
    target_include_directories(pagehost_area_${area} PRIVATE ${roots})
  endforeach()
  pagehost_check_layers()
endfunction()

# Reads every include of every area and fails the configure step on one that names an area the
# including area may not use, or another area's private header (host/src/<area>/), with the file
# and line. An area's fixture sections (host/src/<area>/fixture/) are held to the same.
function(pagehost_check_layers)
  get_property(areas GLOBAL PROPERTY PAGEHOST_AREAS)
  set(problems)
  foreach(area ${areas})
    get_property(lower GLOBAL PROPERTY PAGEHOST_AREA_LOWER_${area})
    get_property(back GLOBAL PROPERTY PAGEHOST_AREA_BACK_EDGES_${area})
    set(allowed ${area} ${lower} ${back})
    file(GLOB files CONFIGURE_DEPENDS "${PAGEHOST_HOST_DIR}/src/${area}/*" "${PAGEHOST_HOST_DIR}/include/${area}/*"
         "${PAGEHOST_HOST_DIR}/driver/${area}/*" "${PAGEHOST_HOST_DIR}/internal/${area}/*")
    file(GLOB fixture_files CONFIGURE_DEPENDS "${PAGEHOST_HOST_DIR}/src/${area}/fixture/*")
    foreach(file ${files} ${fixture_files})
      if(IS_DIRECTORY "${file}")
        continue()
      endif()
      get_filename_component(folder "${file}" DIRECTORY)
      file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
      foreach(line ${lines})
        if(line MATCHES "\"(([a-z]+)/[^\"]+)\"")
          set(header "${CMAKE_MATCH_1}")
          set(target_area "${CMAKE_MATCH_2}")
          if(target_area IN_LIST areas AND NOT target_area IN_LIST allowed)
            file(RELATIVE_PATH shown "${PROJECT_SOURCE_DIR}" "${file}")
            list(APPEND problems "${shown}: ${line}: area ${area} may not use ${target_area}")
          elseif(target_area IN_LIST areas AND NOT target_area STREQUAL area
                 AND EXISTS "${PAGEHOST_HOST_DIR}/src/${header}" AND NOT EXISTS "${PAGEHOST_HOST_DIR}/include/${header}"
                 AND NOT EXISTS "${PAGEHOST_HOST_DIR}/driver/${header}"
                 AND NOT EXISTS "${PAGEHOST_HOST_DIR}/internal/${header}")
            # What another area needs of an area is its SDK, driver or internal headers, never its
            # sources.
            file(RELATIVE_PATH shown "${PROJECT_SOURCE_DIR}" "${file}")
            list(APPEND problems
                 "${shown}: ${line}: ${header} is private to area ${target_area} (host/src/${target_area}/)")
          endif()
        elseif(line MATCHES "\"([A-Za-z0-9_]+\\.h)\"" AND NOT EXISTS "${folder}/${CMAKE_MATCH_1}")
          # Inside the host every header is named with its area, so the layer can be read off.
          file(RELATIVE_PATH shown "${PROJECT_SOURCE_DIR}" "${file}")
          list(APPEND problems "${shown}: ${line}: name the header with its area (\"<area>/${CMAKE_MATCH_1}\")")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "host layers crossed:\n  ${text}")
  endif()
endfunction()

# Puts `root` and each area folder below it on `target`'s include path, so that a header is
# found both with its area ("object/InterfacePtr.h") and bare ("InterfacePtr.h").
function(pagehost_include_areas target scope root)
  target_include_directories(${target} ${scope} "${root}")
  file(GLOB areas LIST_DIRECTORIES true "${root}/*")
  foreach(area ${areas})
    if(IS_DIRECTORY "${area}")
      target_include_directories(${target} ${scope} "${area}")
    endif()
  endforeach()
endfunction()
