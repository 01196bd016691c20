# What ships names no folder of the build machine: the compilers write the source tree as
# /usr/src/duoyong (where Debian keeps sources for debuggers; gdb's substitute-path maps it to a
# checkout) into __FILE__, debug information and the objects' own names, and the build tree as
# /usr/src/duoyong/build (the last matching map wins, and the build tree lies inside the source
# tree). Included before any target, so that every object of the module and its hosts gets it.
# A build for debugging in place may turn it off; the release then refuses its files.
option(DUOYONG_MAP_SOURCE_PATHS "Write source paths as /usr/src/duoyong into the objects" ON)
if(DUOYONG_MAP_SOURCE_PATHS)
  add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=/usr/src/duoyong"
                      "-ffile-prefix-map=${PROJECT_BINARY_DIR}=/usr/src/duoyong/build")
endif()
