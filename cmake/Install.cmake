# The release side of the build: the module's version, the version resource of duoyong.dll, the
# import libraries for Windows hosts, and the install tree of the Linux libraries (headers,
# versioned libraries, pkg-config files and a CMake package). Included from the top level after
# the targets exist; it refers to them by name only.

# The version is the one of the module's own version text (模块版本), the only place it is written.
file(GLOB_RECURSE _dy_version_source "${PROJECT_SOURCE_DIR}/src/*version_text.cpp")
set(_dy_version_line "")
if(_dy_version_source)
  file(STRINGS ${_dy_version_source} _dy_version_line ENCODING UTF-8
       REGEX "\"模块版本\", \"[0-9.]+\"")
endif()
if(NOT _dy_version_line MATCHES "\"模块版本\", \"([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)\\.([0-9]+)\"")
  message(FATAL_ERROR "No module version a.b.c.d.e in the version text (src/**/version_text.cpp)")
endif()
set(DUOYONG_VERSION "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${CMAKE_MATCH_3}.${CMAKE_MATCH_4}.${CMAKE_MATCH_5}")
set(DUOYONG_VERSION_MAJOR ${CMAKE_MATCH_1})
# A Windows version is four numbers below 65536: the third and fourth parts share one
# (2.0.00.07.0129 is 2.0.7.129), which keeps the order of versions.
set(_dy_parts ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4} ${CMAKE_MATCH_5})
set(_dy_numbers "")
foreach(_dy_part IN LISTS _dy_parts)
  string(REGEX REPLACE "^0+([0-9])" "\\1" _dy_part "${_dy_part}")
  list(APPEND _dy_numbers ${_dy_part})
endforeach()
list(GET _dy_numbers 0 _dy_a)
list(GET _dy_numbers 1 _dy_b)
list(GET _dy_numbers 2 _dy_c)
list(GET _dy_numbers 3 _dy_d)
list(GET _dy_numbers 4 _dy_e)
math(EXPR _dy_cd "${_dy_c} * 100 + ${_dy_d}")
if(_dy_d GREATER 99 OR _dy_cd GREATER 65535 OR _dy_e GREATER 65535)
  message(FATAL_ERROR "The module version ${DUOYONG_VERSION} has no four-number Windows form")
endif()
set(DUOYONG_VERSION_COMMAS "${_dy_a},${_dy_b},${_dy_cd},${_dy_e}")
# duoyong.h states the same version for the hosts' preprocessors: the version text's own, and the
# first three numbers of the four-number form. A version change edits both; a header left behind
# stops the configuration here.
file(STRINGS ${PROJECT_SOURCE_DIR}/include/duoyong.h _dy_header_version
     REGEX "^#define DUOYONG_VERSION_(MAJOR|MINOR|PATCH|TEXT) ")
set(_dy_expected_version "#define DUOYONG_VERSION_MAJOR ${_dy_a}"
    "#define DUOYONG_VERSION_MINOR ${_dy_b}" "#define DUOYONG_VERSION_PATCH ${_dy_cd}"
    "#define DUOYONG_VERSION_TEXT \"${DUOYONG_VERSION}\"")
if(NOT _dy_header_version STREQUAL _dy_expected_version)
  list(JOIN _dy_expected_version "\n" _dy_expected_version)
  message(FATAL_ERROR "include/duoyong.h does not state the module version ${DUOYONG_VERSION}; "
                      "its version macros are to read:\n${_dy_expected_version}")
endif()
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${_dy_version_source} ${PROJECT_SOURCE_DIR}/include/duoyong.h)
message(STATUS "duoyong module version ${DUOYONG_VERSION}")
# For scripts/release.sh, which names the archives by it.
file(WRITE ${PROJECT_BINARY_DIR}/release/version.txt "${DUOYONG_VERSION}\n")

# A text setting as the body of an .rc string literal (the .rc is UTF-8 and says so).
function(_dy_rc_text out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\"\"" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

if(WIN32)
  enable_language(RC)
  _dy_rc_text(DY_RC_COMPANY "${DUOYONG_VENDOR_NAME}")
  _dy_rc_text(DY_RC_COPYRIGHT "${DUOYONG_COPYRIGHT}")
  configure_file(${CMAKE_CURRENT_LIST_DIR}/duoyong.rc.in ${PROJECT_BINARY_DIR}/release/duoyong.rc
                 @ONLY)
  target_sources(duoyong PRIVATE ${PROJECT_BINARY_DIR}/release/duoyong.rc)
  # The lowest Windows the DLL runs on, in its PE header: Vista (6.0), for GetTickCount64 and
  # the other functions it imports; the linker's default of 4.0 would promise more.
  target_link_options(duoyong PRIVATE -Wl,--major-os-version,6,--minor-os-version,0
                      -Wl,--major-subsystem-version,6,--minor-subsystem-version,0)

  # The hosts' .def and import libraries: each name decorated with the size of its arguments as
  # the linker saw it, imported by its plain (GBK) name, as Windows' own import libraries do.
  find_program(DUOYONG_LLVM_DLLTOOL NAMES llvm-dlltool llvm-dlltool-14 llvm-dlltool-15 REQUIRED)
  set(_dy_import ${PROJECT_BINARY_DIR}/import)
  set(_dy_import_files ${_dy_import}/duoyong.def ${_dy_import}/libduoyong.dll.a
                       ${_dy_import}/duoyong.lib)
  add_custom_command(OUTPUT ${_dy_import_files}
    COMMAND ${CMAKE_COMMAND} -DDLL=$<TARGET_FILE:duoyong> -DOUT=${_dy_import}
            -DNAMES=${PROJECT_SOURCE_DIR}/src/frame/export_names.txt
            -DNM=${MINGW_TRIPLET}-nm -DDLLTOOL=${MINGW_TRIPLET}-dlltool
            -DLLVM_DLLTOOL=${DUOYONG_LLVM_DLLTOOL}
            -P ${CMAKE_CURRENT_LIST_DIR}/ImportLibraries.cmake
    DEPENDS duoyong $<TARGET_FILE:duoyong> ${CMAKE_CURRENT_LIST_DIR}/ImportLibraries.cmake
    VERBATIM)
  add_custom_target(duoyong_import_libraries ALL DEPENDS ${_dy_import_files})
  # The import library a mingw host links (samples/c_host).
  add_library(duoyong_import SHARED IMPORTED GLOBAL)
  set_target_properties(duoyong_import PROPERTIES
    IMPORTED_LOCATION $<TARGET_FILE:duoyong> IMPORTED_IMPLIB ${_dy_import}/libduoyong.dll.a
    INTERFACE_INCLUDE_DIRECTORIES ${PROJECT_SOURCE_DIR}/include)
  return()
endif()

# Linux: versioned file names with SONAMEs (libduoyong.so.2 -> libduoyong.so.2.0.00.07.0129).
set_target_properties(duoyong winshim PROPERTIES VERSION ${DUOYONG_VERSION}
                                                 SOVERSION ${DUOYONG_VERSION_MAJOR})
install(TARGETS duoyong winshim LIBRARY DESTINATION lib)
install(FILES ${PROJECT_SOURCE_DIR}/include/duoyong.h ${PROJECT_SOURCE_DIR}/include/winshim.h
        DESTINATION include)
set(DY_SONAME_DUOYONG libduoyong.so.${DUOYONG_VERSION_MAJOR})
set(DY_SONAME_WINSHIM libwinshim.so.${DUOYONG_VERSION_MAJOR})
list(JOIN MARIADB_LDFLAGS " " DY_CLIENT_LIBS)
list(JOIN MARIADB_CFLAGS " " DY_CLIENT_CFLAGS)
foreach(_dy_pc duoyong winshim)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/${_dy_pc}.pc.in ${PROJECT_BINARY_DIR}/release/${_dy_pc}.pc
                 @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/release/${_dy_pc}.pc DESTINATION lib/pkgconfig)
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/duoyongConfig.cmake.in
               ${PROJECT_BINARY_DIR}/release/duoyongConfig.cmake @ONLY)
include(CMakePackageConfigHelpers)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/release/duoyongConfigVersion.cmake
                                 VERSION ${DUOYONG_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/release/duoyongConfig.cmake
              ${PROJECT_BINARY_DIR}/release/duoyongConfigVersion.cmake
        DESTINATION lib/cmake/duoyong)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/samples/linux_host DESTINATION share/duoyong/samples)
# The host's side: the reference schema with its messages and sample data, and the interfaces of
# the four host libraries the module calls.
install(FILES ${PROJECT_SOURCE_DIR}/hostlibs/schema/host_schema.sql
              ${PROJECT_SOURCE_DIR}/hostlibs/schema/host_messages.sql
              ${PROJECT_SOURCE_DIR}/hostlibs/schema/demo_data.sql
        DESTINATION share/duoyong/host-kit/schema)
file(GLOB _dy_host_kit_headers ${PROJECT_SOURCE_DIR}/samples/host_kit/*.h)
install(FILES ${_dy_host_kit_headers} DESTINATION share/duoyong/host-kit/include)
install(FILES ${PROJECT_SOURCE_DIR}/docs/host-guide.md ${PROJECT_SOURCE_DIR}/LICENSE
              ${PROJECT_SOURCE_DIR}/CHANGELOG.md DESTINATION share/doc/duoyong)
