# One static library per layer, built from every source file of its folder src/<layer>/.
# USES names the layers a layer's files may include, each declared before it, so the graph can
# have no cycle; LIBS names libraries from outside. Each layer exports only its own folder: its
# include root in the build tree holds one link, <layer>/ -> src/<layer>/, so an include of a
# layer it cannot reach does not compile. A layer's headers include those of the layers it uses,
# so the include roots pass on upwards; scripts/check-layers holds every file to the layers its
# own layer names, and names the file and line of an include outside them.
# A layer with no sources yet is an interface library, so the ones above can already link to it.
# EXCLUDE names files (relative to the layer's folder) that belong to no library, like main().
function(viredodeza_layer name)
  cmake_parse_arguments(LAYER "" "" "USES;LIBS;EXCLUDE" ${ARGN})
  set(links ${LAYER_LIBS})
  foreach(used ${LAYER_USES})
    if(NOT TARGET vd_${used})
      message(FATAL_ERROR "layer ${name} uses ${used}, which is not a layer declared before it")
    endif()
    list(APPEND links vd_${used})
  endforeach()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  foreach(excluded ${LAYER_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/src/${name}/${excluded})
  endforeach()
  set(include_root ${CMAKE_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${name} ${include_root}/${name} SYMBOLIC)
  if(sources)
    add_library(vd_${name} STATIC ${sources})
    target_include_directories(vd_${name} PUBLIC ${include_root})
    target_link_libraries(vd_${name} PUBLIC ${links})
  else()
    add_library(vd_${name} INTERFACE)
    target_include_directories(vd_${name} INTERFACE ${include_root})
    target_link_libraries(vd_${name} INTERFACE ${links})
  endif()
endfunction()

# One unit-test executable per folder under tests/, linked to the given layer library.
function(viredodeza_tests folder)
  cmake_parse_arguments(T "" "LABEL" "DEPS" ${ARGN})
  if(NOT T_LABEL)
    set(T_LABEL unit)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" target test_${folder})
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${T_DEPS} vd_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target} PROPERTIES LABELS ${T_LABEL} DISCOVERY_TIMEOUT 60)
endfunction()
