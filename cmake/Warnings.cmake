# Warnings are errors everywhere; module and host libraries speak GBK at run time.
function(duoyong_strict target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

function(duoyong_gbk target)
  duoyong_strict(${target})
  target_compile_options(${target} PRIVATE -finput-charset=UTF-8 -fexec-charset=GBK)
endfunction()
