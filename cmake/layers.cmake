# The layers, lowest first. Includes run one way: engine <- core <- content <- a family <- app, and a family
# includes no other family. The families are listed here once; the build, the app and the tests all read this list.
set(WG_BASE_LAYERS engine core content)
set(WG_FAMILIES home quizzes alphabet maths zoo english activities parents promo)

# The folders of src/ that a layer may include from: itself and the layers below it.
function(wg_layer_sees out folder)
  if(folder IN_LIST WG_BASE_LAYERS)
    list(FIND WG_BASE_LAYERS ${folder} last)
    list(SUBLIST WG_BASE_LAYERS 0 ${last} below)
    set(${out} ${below} ${folder} PARENT_SCOPE)
  elseif(folder IN_LIST WG_FAMILIES)
    set(${out} ${WG_BASE_LAYERS} ${folder} PARENT_SCOPE)
  else()
    message(FATAL_ERROR "${folder} is not a layer: add it to WG_BASE_LAYERS or WG_FAMILIES in cmake/layers.cmake")
  endif()
endfunction()

# One library a layer; sources are every .cpp below the folder, so adding a file touches no list. The layer
# compiles against a view of src/ made of links to the folders it may see, so an include that runs upwards, or
# into another family, names a file that is not there and stops the build.
function(wg_layer name dir)
  get_filename_component(folder ${dir} NAME)
  wg_layer_sees(visible ${folder})
  set(view ${CMAKE_BINARY_DIR}/layers/${folder})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(seen ${visible})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${seen} ${view}/${seen} SYMBOLIC)
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${view})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()
