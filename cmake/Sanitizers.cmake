# Address and undefined-behaviour sanitizers for the test build.
if(PAGEHOST_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The leak check's options for every test: the suppressions file above, applied silently so that
# nothing it hides is printed into the output the integration scripts compare.
set(PAGEHOST_LSAN_OPTIONS "suppressions=${PROJECT_SOURCE_DIR}/cmake/lsan.supp:print_suppressions=0")
