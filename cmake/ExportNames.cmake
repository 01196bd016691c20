# A library's export names live in one list (UTF-8, in ordinal order; for the module it is
# src/frame/export_names.txt). From it we generate a header with each name as GBK bytes (symbol
# labels on ELF), a version script for ELF and a .def file for the Windows linker, so the tables
# cannot drift apart.
#
# The .def exports each GBK name, by name and ordinal, from the function that implements it: by
# default the extern "C" function that bears the list's own (UTF-8) name; with IMPLEMENTED_BY
# <source>, the function that <source> declares right after <PREFIX>EXPORT(<ordinal>) (the
# reference host libraries implement their GBK names with ASCII functions). Internal names carry
# no stdcall suffix: the linker finds name@N itself (--enable-stdcall-fixup).
function(duoyong_generate_export_names list_file out_header out_def library)
  cmake_parse_arguments(PARSE_ARGV 4 arg "" "IMPLEMENTED_BY" "")
  file(STRINGS ${list_file} names ENCODING UTF-8)
  # Only the Windows linker reads the .def; other builds do not depend on the source's layout.
  if(arg_IMPLEMENTED_BY AND WIN32)
    file(READ ${arg_IMPLEMENTED_BY} source)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${arg_IMPLEMENTED_BY})
  else()
    unset(arg_IMPLEMENTED_BY)
  endif()
  set(header "// Generated from export_names.txt; do not edit.\n#pragma once\n")
  file(WRITE ${out_def} "LIBRARY ${library}\nEXPORTS\n")
  set(map "{\n  global:\n")
  set(all)
  set(ordinal 0)
  foreach(name IN LISTS names)
    math(EXPR ordinal "${ordinal} + 1")
    file(WRITE ${out_header}.name "${name}")
    execute_process(
      COMMAND iconv -f UTF-8 -t GBK ${out_header}.name
      OUTPUT_FILE ${out_header}.gbk
      RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "iconv failed on export name ${name}")
    endif()
    file(READ ${out_header}.gbk hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
    string(APPEND header "#define DY_EXPORT_NAME_${ordinal} \"${escaped}\"\n")
    list(APPEND all "DY_EXPORT_NAME_${ordinal}")
    string(APPEND map "    \"${name}\";\n")

    set(internal "${name}")
    if(arg_IMPLEMENTED_BY)
      string(FIND "${source}" "EXPORT(${ordinal})" at)
      if(at LESS 0)
        message(FATAL_ERROR "${arg_IMPLEMENTED_BY} declares no EXPORT(${ordinal}) for ${name}")
      endif()
      string(SUBSTRING "${source}" ${at} -1 declaration)
      string(FIND "${declaration}" ";" end)
      string(SUBSTRING "${declaration}" 0 ${end} declaration)
      if(NOT declaration MATCHES "STDCALL[ \t\r\n]+([A-Za-z_][A-Za-z0-9_]*)[ \t\r\n]*\\(")
        message(FATAL_ERROR "EXPORT(${ordinal}) of ${arg_IMPLEMENTED_BY} names no function")
      endif()
      set(internal "${CMAKE_MATCH_1}")
    endif()
    # Quoted, so that the .def parser takes GBK and UTF-8 bytes as they are.
    file(READ ${out_header}.gbk gbk)
    file(APPEND ${out_def} "  \"${gbk}\" = \"${internal}\" @${ordinal}\n")
  endforeach()
  # All the names in ordinal order, for a table of them.
  list(JOIN all ", " all)
  string(APPEND header "#define DY_EXPORT_NAMES ${all}\n")
  file(WRITE ${out_header} "${header}")
  string(APPEND map "  local: *;\n};\n")
  # On ELF a version script, which keeps everything else (template instantiations of the
  # standard library included) out of the dynamic symbol table.
  file(WRITE ${out_def}.map.utf8 "${map}")
  execute_process(
    COMMAND iconv -f UTF-8 -t GBK ${out_def}.map.utf8
    OUTPUT_FILE ${out_def}.map
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "iconv failed on the export table")
  endif()
endfunction()
