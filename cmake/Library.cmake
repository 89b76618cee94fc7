# kelvano_library(<target> SOURCES <file>... [USES <target>...])
#
# Makes the current folder a library. Its headers are included as "<folder>/<name>.h", through an
# include directory that shows this folder alone: an include against the design does not compile.
function(kelvano_library target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;USES")
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME folder)
  set(include_dir ${PROJECT_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${include_dir})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_dir}/${folder} SYMBOLIC)

  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${include_dir} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_USES})
endfunction()

# kelvano_font(<target> <name> <rows per glyph>)
#
# Turns the sheet <name>.txt into <name>.inc, the initialiser of an array of its bytes.
function(kelvano_font target name height)
  set(script ${PROJECT_SOURCE_DIR}/cmake/GlyphSheet.cmake)
  set(sheet ${CMAKE_CURRENT_SOURCE_DIR}/${name}.txt)
  cmake_path(GET name PARENT_PATH subfolder)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/${subfolder})
  add_custom_command(
    OUTPUT ${name}.inc
    COMMAND ${CMAKE_COMMAND} -DSHEET=${sheet} -DHEIGHT=${height} -DOUTPUT=${name}.inc -P ${script}
    DEPENDS ${sheet} ${script})
  target_sources(${target} PRIVATE ${name}.inc)
endfunction()
