# kesto_layer(target [PACKAGE name] deps...): one library built from every .cpp below its folder; an empty
# layer stays an interface target. A PACKAGE layer is one of the libraries an application links: it is
# built shared or static as BUILD_SHARED_LIBS says and is also reachable as KestoControls::name, the name it
# has once installed. Other layers (the showcase) are static archives of this build only.
function(kesto_layer target)
  cmake_parse_arguments(L "" "PACKAGE" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources AND L_PACKAGE)
    add_library(${target} ${sources})
    set(scope PUBLIC)
  elseif(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
  target_link_libraries(${target} ${scope} ${L_UNPARSED_ARGUMENTS})
  # The headers use C++20, so whatever includes them is compiled as C++20 too.
  target_compile_features(${target} ${scope} cxx_std_20)
  if(L_PACKAGE)
    add_library(KestoControls::${L_PACKAGE} ALIAS ${target})
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${L_PACKAGE})
  endif()
endfunction()
