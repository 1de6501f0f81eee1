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
  set_target_properties(${target} PROPERTIES FLOOR_FOLDER ${folder} FLOOR_USING "${floor_USING}")
endfunction()

# add_header_check(<target> <floors>...)
#
# Building the target compiles each header of the floors on its own, twice in a row, with what its floor's own sources
# see: so a header includes what it needs and guards against a second inclusion. It is not part of a normal build.
function(add_header_check target)
  add_custom_target(${target})
  foreach(floor IN LISTS ARGN)
    get_target_property(folder ${floor} FLOOR_FOLDER)
    get_target_property(using ${floor} FLOOR_USING)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    set(sources)
    foreach(header IN LISTS headers)
      set(source ${PROJECT_BINARY_DIR}/${target}/${header}.cpp)
      file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n#include \"${header}\"\n" @ONLY)
      list(APPEND sources ${source})
    endforeach()
    add_library(${target}_${floor} OBJECT EXCLUDE_FROM_ALL ${sources})
    target_link_libraries(${target}_${floor} PRIVATE ${floor} ${using})
    target_compile_definitions(${target}_${floor} PRIVATE $<TARGET_PROPERTY:${floor},COMPILE_DEFINITIONS>)
    add_dependencies(${target} ${target}_${floor})
  endforeach()
endfunction()
