# add_layer(<name> [ON <layer below>]): a static library of everything in src/<name>.
#
# A layer's include path holds nothing but a link to its own folder, so that including a header of
# a layer above it fails to compile.
function(add_layer name)
  cmake_parse_arguments(arg "" "ON" "" ${ARGN})
  set(folder "${PROJECT_SOURCE_DIR}/src/${name}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)

  set(includes "${PROJECT_BINARY_DIR}/include/${name}")
  file(MAKE_DIRECTORY "${includes}")
  file(CREATE_LINK "${folder}" "${includes}/${name}" SYMBOLIC)
  target_include_directories(${name} PUBLIC "${includes}")
  target_link_libraries(${name} PUBLIC ${arg_ON})
endfunction()
