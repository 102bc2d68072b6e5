# Warnings every target of the project builds with.
add_compile_options(-Wall -Wextra -Wpedantic -Wno-unused-parameter)
if(PAGEHOST_WERROR)
  add_compile_options(-Werror)
endif()
