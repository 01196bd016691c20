# A library's export names live in one list (UTF-8, in ordinal order; for the module it is
# src/frame/export_names.txt). From it we generate a header with each name as GBK bytes (symbol
# labels on ELF) and a .def file for the Windows linker, so the two tables cannot drift apart.
function(duoyong_generate_export_names list_file out_header out_def library)
  file(STRINGS ${list_file} names ENCODING UTF-8)
  set(header "// Generated from export_names.txt; do not edit.\n#pragma once\n")
  set(def "LIBRARY ${library}\nEXPORTS\n")
  set(map "{\n  global:\n")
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
    string(APPEND def "  ${name} @${ordinal}\n")
    string(APPEND map "    \"${name}\";\n")
  endforeach()
  file(WRITE ${out_header} "${header}")
  string(APPEND map "  local: *;\n};\n")
  # The .def for Windows; on ELF a version script, which keeps everything else (template
  # instantiations of the standard library included) out of the dynamic symbol table.
  foreach(kind def map)
    file(WRITE ${out_def}.${kind}.utf8 "${${kind}}")
    execute_process(
      COMMAND iconv -f UTF-8 -t GBK ${out_def}.${kind}.utf8
      OUTPUT_FILE ${out_def}.${kind}
      RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "iconv failed on the export table")
    endif()
  endforeach()
  file(RENAME ${out_def}.def ${out_def})
endfunction()
