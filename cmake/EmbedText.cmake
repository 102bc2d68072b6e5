# cmake -DINPUT=<file> -DOUTPUT=<file.cpp> -DHEADER=<header> -DFUNCTION=<Class::Function> -P EmbedText.cmake
# Writes a source that defines `const std::string& FUNCTION()` answering INPUT's bytes as they
# stand, so that a data file kept in the tree is compiled into a library and can never be missing
# at run time. The bytes are written as numbers: no character of the file needs escaping.
foreach(var INPUT OUTPUT HEADER FUNCTION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "EmbedText.cmake: ${var} is not set")
  endif()
endforeach()
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
# Twenty bytes a line.
set(bytes "")
set(at 0)
while(at LESS digits)
  string(SUBSTRING "${hex}" ${at} 40 piece)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," piece "${piece}")
  string(APPEND bytes "    ${piece}\n")
  math(EXPR at "${at} + 40")
endwhile()
get_filename_component(name "${INPUT}" NAME)
file(WRITE "${OUTPUT}.new"
"// Made by the build from ${name} (cmake/EmbedText.cmake): edit that file, not this one.
#include \"${HEADER}\"

namespace {
const unsigned char kText[] = {
${bytes}    0};
}  // namespace

const std::string& ${FUNCTION}() {
    static const std::string text(reinterpret_cast<const char*>(kText), sizeof kText - 1);
    return text;
}
")
# Written only when it changed, so that an unchanged file compiles nothing again.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
