# An include root made of links: a folder in the build tree holding one link per folder a target
# may include from, named as its includes spell it. The target sees those folders and nothing
# else of the source tree, so an include of anything it does not link does not compile, however
# the path is spelt.
# duoyong_include_root(target name folder): a link `name` to `folder` in the target's root, which
# becomes a PUBLIC include directory of the target.
function(duoyong_include_root target name folder)
  set(root ${CMAKE_CURRENT_BINARY_DIR}/include_roots/${target})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${name})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${root})
endfunction()
