# cmake -DDLL=duoyong.dll -DOUT=dir -DNAMES=export_names.txt -DNM=nm -DDLLTOOL=dlltool
#       -DLLVM_DLLTOOL=llvm-dlltool -P ImportLibraries.cmake
# Writes the hosts' duoyong.def (each GBK name with the stdcall size of its arguments and its
# ordinal) and from it the import libraries libduoyong.dll.a (mingw) and duoyong.lib (MSVC).
# The sizes are read from the DLL's own symbols: the functions behind the exports bear the
# list's UTF-8 names, as _name@size.
execute_process(COMMAND ${NM} --defined-only ${DLL} OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${DLL}")
endif()
file(STRINGS ${NAMES} names ENCODING UTF-8)
file(MAKE_DIRECTORY ${OUT})
set(def "LIBRARY duoyong.dll\nEXPORTS\n")
set(ordinal 0)
foreach(name IN LISTS names)
  math(EXPR ordinal "${ordinal} + 1")
  if(NOT symbols MATCHES " T _${name}@([0-9]+)\n")
    message(FATAL_ERROR "${DLL} has no stdcall function for export ${ordinal} (${name})")
  endif()
  string(APPEND def "  \"${name}@${CMAKE_MATCH_1}\" @${ordinal}\n")
endforeach()
file(WRITE ${OUT}/duoyong.def.utf8 "${def}")
execute_process(COMMAND iconv -f UTF-8 -t GBK ${OUT}/duoyong.def.utf8 OUTPUT_FILE ${OUT}/duoyong.def
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "iconv failed on the .def")
endif()
# -k: the names are imported without their @size, as the DLL exports them.
execute_process(COMMAND ${DLLTOOL} -k -d ${OUT}/duoyong.def -D duoyong.dll -l ${OUT}/libduoyong.dll.a
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${DLLTOOL} failed")
endif()
execute_process(COMMAND ${LLVM_DLLTOOL} -m i386 -k -d ${OUT}/duoyong.def -D duoyong.dll
                        -l ${OUT}/duoyong.lib RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${LLVM_DLLTOOL} failed")
endif()
