# The Windows build of the MariaDB client library (scripts/build-libmariadb-win32.sh), as two
# imported targets: mariadb_client with its import library, for the reference host libraries;
# mariadb_headers with the headers alone, for the module and the test host, which take the client
# functions from the library loaded in the process.
set(_dy_mariadb "${DUOYONG_WIN32_DEPS}")
if(NOT EXISTS "${_dy_mariadb}/lib/libmariadb.dll.a")
  message(FATAL_ERROR "No Windows MariaDB client library under ${_dy_mariadb}; "
                      "run scripts/build-libmariadb-win32.sh")
endif()
get_filename_component(_dy_mariadb "${_dy_mariadb}" ABSOLUTE)

add_library(mariadb_headers INTERFACE IMPORTED GLOBAL)
set_target_properties(mariadb_headers PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${_dy_mariadb}/include")

add_library(mariadb_client SHARED IMPORTED GLOBAL)
set_target_properties(mariadb_client PROPERTIES
  IMPORTED_LOCATION "${_dy_mariadb}/bin/libmariadb.dll"
  IMPORTED_IMPLIB "${_dy_mariadb}/lib/libmariadb.dll.a"
  INTERFACE_LINK_LIBRARIES mariadb_headers)

# Programs that load the host libraries find the client library beside them, as a host ships it.
add_custom_target(mariadb_client_dll ALL
  COMMAND ${CMAKE_COMMAND} -E copy_if_different "${_dy_mariadb}/bin/libmariadb.dll"
          "${CMAKE_BINARY_DIR}/libmariadb.dll")
