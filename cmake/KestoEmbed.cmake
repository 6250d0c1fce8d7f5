# kesto_embed(target file...): compiles each file into `target` as a byte array at build time, registered
# under its file name (without folders) so that EmbeddedFile("umain.lfm") returns its bytes. Nothing is
# looked up at run time. A changed file regenerates only its own source. Works the same in this tree and
# in a program that found the installed package (the script is looked up beside this file at each call).
function(kesto_embed target)
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/KestoEmbedFile.cmake)
  set(outputs)
  set(names)
  foreach(file IN LISTS ARGN)
    get_filename_component(abs ${file} ABSOLUTE)
    get_filename_component(name ${file} NAME)
    if(name IN_LIST names)
      message(FATAL_ERROR "kesto_embed(${target}): two files named ${name}")
    endif()
    list(APPEND names ${name})
    string(MAKE_C_IDENTIFIER ${name} id)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/kesto_embed/${target}/${id}.cpp)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DINPUT=${abs} -DOUTPUT=${out} -DNAME=${name} -P ${script}
      DEPENDS ${abs} ${script}
      COMMENT "Embedding ${name}"
      VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    # An archive would drop the unreferenced registration objects, so they go straight onto the link
    # line of whatever links the library.
    string(MAKE_C_IDENTIFIER "${target}_embedded_${names}" objlib)
    add_library(${objlib} OBJECT ${outputs})
    target_link_libraries(${objlib} PRIVATE KestoControls::platform)
    target_link_libraries(${target} INTERFACE ${objlib} $<TARGET_OBJECTS:${objlib}>)
  else()
    target_sources(${target} PRIVATE ${outputs})
    target_link_libraries(${target} PRIVATE KestoControls::platform)
  endif()
endfunction()
