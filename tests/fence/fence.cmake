# Compiles each probe with one layer's include directories: an ALLOWED probe must compile, a
# FENCED one must fail because its header is not found (any other error proves nothing).
cmake_minimum_required(VERSION 3.25)
set(failed FALSE)
foreach(probe IN LISTS ALLOWED FENCED)
  execute_process(
    COMMAND ${CXX} -std=c++20 -fsyntax-only -finput-charset=UTF-8 -fexec-charset=GBK @${INCLUDES}
            ${PROBES}/${probe}.cpp
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(probe IN_LIST ALLOWED)
    if(rc EQUAL 0)
      message(STATUS "${probe}: compiles, as it should")
    else()
      message(SEND_ERROR "${probe}: does not compile:\n${out}")
      set(failed TRUE)
    endif()
  elseif(rc EQUAL 0)
    message(SEND_ERROR "${probe}: compiles; the fence has a gap")
    set(failed TRUE)
  elseif(NOT out MATCHES "No such file or directory")
    message(SEND_ERROR "${probe}: fails for another reason than a header not found:\n${out}")
    set(failed TRUE)
  else()
    message(STATUS "${probe}: header not found, as it should be")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "the layer fence does not hold")
endif()
