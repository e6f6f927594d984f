# The program is built in layers. Each folder belongs to one layer, and its
# files may include only headers of their own layer and of the layers below:
#   1 domain                the Polish payment rules and the document values
#   2 storage               the database engines, the schema, settings and files
#   3 formats               bank files out, statements and registers in
#   4 widgets               the boxes, messages and window parts every screen uses
#   5 printing              the print engine: surfaces, the dialog, the preview
#   6 screens               the screens with their printouts and records
#   7 app                   start-up, the main window, the programs
# A library made with formulant_library() checks its sources before it is
# compiled, so an include that runs up a layer fails the build.
set(FORMULANT_LAYER_domain 1)
set(FORMULANT_LAYER_storage 2)
set(FORMULANT_LAYER_formats 3)
set(FORMULANT_LAYER_bank_export 3)
set(FORMULANT_LAYER_statement_import 3)
set(FORMULANT_LAYER_widgets 4)
set(FORMULANT_LAYER_printing 5)
foreach(folder bank zus_tax collective register contractors auctions options archiver repair)
  set(FORMULANT_LAYER_${folder} 6)
endforeach()
set(FORMULANT_LAYER_app 7)
set(FORMULANT_LAYERS_FOLDERS domain storage formats bank_export statement_import widgets printing bank zus_tax
    collective register contractors auctions options archiver repair app)

# formulant_library(name LINKS libraries...): a static library of the folder
# it is called from, linking the libraries given (which must lie below it or
# beside it) and checked for its includes.
function(formulant_library name)
  cmake_parse_arguments(ARG "" "" "LINKS;PRIVATE_LINKS" ${ARGN})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  if(NOT DEFINED FORMULANT_LAYER_${folder})
    message(FATAL_ERROR "The folder ${folder} belongs to no layer (cmake/Layers.cmake)")
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE formulant_warnings ${ARG_PRIVATE_LINKS})
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}_layers.stamp)
  set(allowed)
  foreach(other ${FORMULANT_LAYERS_FOLDERS})
    if(FORMULANT_LAYER_${other} LESS_EQUAL FORMULANT_LAYER_${folder})
      list(APPEND allowed ${other})
    endif()
  endforeach()
  set(forbidden ${FORMULANT_LAYERS_FOLDERS})
  list(REMOVE_ITEM forbidden ${allowed})
  string(REPLACE ";" "," forbidden "${forbidden}")
  string(REPLACE ";" "," source_list "${sources}")
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DFORBIDDEN=${forbidden} -DSTAMP=${stamp}
            -DSOURCES=${source_list} -P ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
    DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/CheckLayerIncludes.cmake
    COMMENT "Checking the includes of ${folder}/ against the layers" VERBATIM)
  add_custom_target(${name}_layers DEPENDS ${stamp})
  add_dependencies(${name} ${name}_layers)
endfunction()
