# GoogleTest for the Windows test programs: Debian's sources (package googletest, in
# /usr/src/googletest) built with the mingw toolchain into the build tree, as the target gtest.
# Include it from a Windows build: include(<repo>/cmake/GoogleTestMingw.cmake)
if(NOT TARGET gtest)
  set(DUOYONG_GOOGLETEST_SOURCE /usr/src/googletest/googletest
      CACHE PATH "GoogleTest's sources (its googletest folder)")
  if(NOT EXISTS "${DUOYONG_GOOGLETEST_SOURCE}/CMakeLists.txt")
    message(FATAL_ERROR "no GoogleTest sources in ${DUOYONG_GOOGLETEST_SOURCE}: "
                        "scripts/install-win32-tools.sh installs them (package googletest)")
  endif()
  # Win32 threads and locks of its own; no pthreads, no install rules.
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory("${DUOYONG_GOOGLETEST_SOURCE}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
endif()
