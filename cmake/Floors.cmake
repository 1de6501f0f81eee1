# add_floor(<target> <OBJECT|STATIC> <folder> [ON <floors>...] [USING <libraries>...])
#
# A floor is every source file under its folder. It sees the headers of the floors that it stands ON and no others:
# src/ itself is on no include path, and each floor offers its folder through a link of its own in the build tree.
function(add_floor target kind folder)
  cmake_parse_arguments(PARSE_ARGV 3 floor "" "" "ON;USING")
  set(source ${PROJECT_SOURCE_DIR}/src/${folder})
  set(offered ${PROJECT_BINARY_DIR}/floors/${target})

  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${offered}/${parent})
  file(CREATE_LINK ${source} ${offered}/${folder} SYMBOLIC)

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source}/*.cpp ${source}/*.h)
  add_library(${target} ${kind} ${sources})
  set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)  # api/ has only headers to tell it by
  target_include_directories(${target} PUBLIC ${offered})
  target_link_libraries(${target} PUBLIC ${floor_ON} PRIVATE ${floor_USING})
endfunction()
