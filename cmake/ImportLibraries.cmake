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
# The recipes in its head are the host guide's; a host that makes its own import library from the
# .def needs --kill-at, since the DLL exports the names without "@size".
set(def "; duoyong.dll: its exports, each GBK name with the size of its stdcall arguments and its
; ordinal. The DLL exports the names without \"@size\", so an import library made from this
; file needs --kill-at (-k):
;   i686-w64-mingw32-dlltool -k -d duoyong.def -D duoyong.dll -l libduoyong.dll.a
;   llvm-dlltool -m i386 -k -d duoyong.def -D duoyong.dll -l duoyong.lib
LIBRARY duoyong.dll
EXPORTS
")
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
# -k: the names are imported without their @size, as the DLL exports them. Run in the output
# folder with relative names: dlltool names the library's members and symbols after them, and
# the build machine's folders must not ship.
execute_process(COMMAND ${DLLTOOL} -k -d duoyong.def -D duoyong.dll -l libduoyong.dll.a
                        --temp-prefix duoyong
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${DLLTOOL} failed")
endif()
execute_process(COMMAND ${LLVM_DLLTOOL} -m i386 -k -d duoyong.def -D duoyong.dll -l duoyong.lib
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${LLVM_DLLTOOL} failed")
endif()
