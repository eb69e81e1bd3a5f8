# The game's code as one static library a layer, each linking only the layers below it:
#   state  <-  core  <-  rules (vehicle, economy, finance, ui)  <-  app  <-  qt
# A layer sees the headers of its own folders and of the layers it links, nothing else: its
# include folder holds links to exactly its own source folders, so that an include of a higher
# layer fails to compile. The subsystems of the rules may call each other's routines.
#
# tarvik_add_layers(PREFIX) defines PREFIX_state, PREFIX_core, PREFIX_rules and PREFIX_app, and
# PREFIX_game, which links all four for the programs and tests that drive the whole game.
set(TARVIK_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)

# An include folder that shows the given source folders under their own names.
function(tarvik_include_folder target)
  set(folder ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${folder})
  foreach(source ${ARGN})
    if(NOT EXISTS ${folder}/${source})
      file(CREATE_LINK ${TARVIK_SOURCE_ROOT}/src/${source} ${folder}/${source} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} PUBLIC ${folder})
endfunction()

function(tarvik_add_layers prefix)
  set(below "")
  foreach(layer state core rules app)
    if(layer STREQUAL "rules")
      set(folders vehicle economy finance ui)
    else()
      set(folders ${layer})
    endif()
    set(sources "")
    foreach(folder ${folders})
      file(GLOB folder_sources CONFIGURE_DEPENDS ${TARVIK_SOURCE_ROOT}/src/${folder}/*.cpp)
      list(APPEND sources ${folder_sources})
    endforeach()
    add_library(${prefix}_${layer} STATIC ${sources})
    tarvik_include_folder(${prefix}_${layer} ${folders})
    if(below)
      target_link_libraries(${prefix}_${layer} PRIVATE ${below})
    endif()
    list(APPEND below ${prefix}_${layer})
  endforeach()
  add_library(${prefix}_game INTERFACE)
  target_link_libraries(${prefix}_game INTERFACE ${below})
endfunction()
