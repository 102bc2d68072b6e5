# pagehost_add_resources(<target> <dir>): compiles the resource sources in <dir> with the host's
# resource compiler and places the result in the target's ".pagehost_res" section.
#
# Every *.yaml file of <dir> is merged into one blob at build time; a malformed source fails the
# build with its file and line. The compiler writes a dependency file naming every source and
# icon it read, so editing an icon rebuilds the blob as well. The blob is pulled into the library
# by a generated assembler file with .incbin, which keeps its bytes exactly as compiled.
function(pagehost_add_resources target dir)
  get_filename_component(dir "${dir}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  file(GLOB sources CONFIGURE_DEPENDS "${dir}/*.yaml")
  if(NOT sources)
    message(FATAL_ERROR "pagehost_add_resources(${target}): no *.yaml resource sources in ${dir}")
  endif()
  list(SORT sources)

  set(work "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources")
  set(blob "${work}/resources.bin")
  set(asm "${work}/resources.S")
  file(MAKE_DIRECTORY "${work}")

  add_custom_command(
    OUTPUT "${blob}"
    COMMAND pagehost_rescomp -o "${blob}" --depfile "${blob}.d" ${sources}
    DEPENDS pagehost_rescomp ${sources}
    DEPFILE "${blob}.d"
    COMMENT "Compiling resources of ${target}"
    VERBATIM)

  # The section is allocated so it maps with the file, but holds no code; the note keeps the
  # linker from asking for an executable stack because of this object.
  file(CONFIGURE OUTPUT "${asm}" CONTENT
"    .section .pagehost_res,\"a\"
    .incbin \"${blob}\"
    .section .note.GNU-stack,\"\",@progbits
")
  set_source_files_properties("${asm}" PROPERTIES LANGUAGE ASM OBJECT_DEPENDS "${blob}" GENERATED TRUE)
  target_sources(${target} PRIVATE "${asm}" "${blob}")
endfunction()
