# What ships names no folder of the build machine: the compilers write the source tree as "."
# and the build tree as "build" into __FILE__, debug information and the objects' own names
# (the last matching map wins, so the build tree inside the source tree becomes "build").
# Included before any target, so that every object of the module and its hosts gets it.
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}=."
                    "-ffile-prefix-map=${PROJECT_BINARY_DIR}=build")
