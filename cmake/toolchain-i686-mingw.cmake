# CMake toolchain for 32-bit Windows (i686-w64-mingw32) with Debian's g++-mingw-w64-i686.
#   cmake -S . -B build/win32 -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i686-mingw.cmake
# The posix thread variant is used (std::thread/std::mutex work) and everything is linked
# statically (libgcc, libstdc++, winpthread), so the results need no mingw runtime DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)

set(MINGW_TRIPLET i686-w64-mingw32)

find_program(_mingw_cc NAMES ${MINGW_TRIPLET}-gcc-posix ${MINGW_TRIPLET}-gcc REQUIRED)
find_program(_mingw_cxx NAMES ${MINGW_TRIPLET}-g++-posix ${MINGW_TRIPLET}-g++ REQUIRED)
find_program(_mingw_rc NAMES ${MINGW_TRIPLET}-windres REQUIRED)
set(CMAKE_C_COMPILER ${_mingw_cc})
set(CMAKE_CXX_COMPILER ${_mingw_cxx})
set(CMAKE_RC_COMPILER ${_mingw_rc})
set(CMAKE_AR ${MINGW_TRIPLET}-ar CACHE FILEPATH "")
set(CMAKE_RANLIB ${MINGW_TRIPLET}-ranlib CACHE FILEPATH "")

# Target libraries and headers: the mingw sysroot, plus the MariaDB client library that
# scripts/build-libmariadb-win32.sh installs (when it exists).
set(DUOYONG_WIN32_DEPS "${CMAKE_CURRENT_LIST_DIR}/../build/win32-deps/mariadb-connector"
    CACHE PATH "Prefix of the Windows build of the MariaDB client library")
set(CMAKE_FIND_ROOT_PATH /usr/${MINGW_TRIPLET})
if(EXISTS "${DUOYONG_WIN32_DEPS}")
  get_filename_component(_deps "${DUOYONG_WIN32_DEPS}" ABSOLUTE)
  list(APPEND CMAKE_FIND_ROOT_PATH "${_deps}")
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# No mingw runtime DLLs (libgcc_s_dw2-1.dll, libstdc++-6.dll, libwinpthread-1.dll).
set(_mingw_static "-static -static-libgcc -static-libstdc++")
set(CMAKE_EXE_LINKER_FLAGS_INIT "${_mingw_static}")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "${_mingw_static}")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "${_mingw_static}")
