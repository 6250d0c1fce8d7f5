# Installs the three libraries an application links (KestoControls::kestobitmap, ::platform, ::pack),
# their headers under include/kesto/ (which is the include path, so the headers' own "platform/..."
# includes resolve there), the CMake package (KestoControlsConfig.cmake with its version file, the
# exported targets and kesto_embed) and a pkg-config file, kestocontrols.pc.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KESTO_PACKAGE_TARGETS kesto_kestobitmap kesto_platform kesto_pack)
set(KESTO_INCLUDE_SUBDIR ${CMAKE_INSTALL_INCLUDEDIR}/kesto)
set(KESTO_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/KestoControls)

foreach(target IN LISTS KESTO_PACKAGE_TARGETS)
  # 0.x releases may change the interface at every minor version.
  set_target_properties(${target} PROPERTIES VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
endforeach()

if(NOT KESTO_INSTALL)
  return()
endif()

install(TARGETS ${KESTO_PACKAGE_TARGETS} EXPORT KestoControlsTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
  INCLUDES DESTINATION ${KESTO_INCLUDE_SUBDIR})
# Headers ending in _p.h are the libraries' own.
foreach(layer kestobitmap platform pack)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${layer}/ DESTINATION ${KESTO_INCLUDE_SUBDIR}/${layer}
    FILES_MATCHING PATTERN "*.h" PATTERN "*_p.h" EXCLUDE)
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/include/kestobitmap/version.h DESTINATION ${KESTO_INCLUDE_SUBDIR}/kestobitmap)

install(EXPORT KestoControlsTargets NAMESPACE KestoControls:: DESTINATION ${KESTO_CMAKE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/KestoControlsConfig.cmake.in
  ${PROJECT_BINARY_DIR}/KestoControlsConfig.cmake INSTALL_DESTINATION ${KESTO_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/KestoControlsConfigVersion.cmake
  COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KestoControlsConfig.cmake ${PROJECT_BINARY_DIR}/KestoControlsConfigVersion.cmake
  ${PROJECT_SOURCE_DIR}/cmake/KestoDependencies.cmake ${PROJECT_SOURCE_DIR}/cmake/KestoEmbed.cmake
  ${PROJECT_SOURCE_DIR}/cmake/KestoEmbedFile.cmake DESTINATION ${KESTO_CMAKE_DIR})

# The .pc file names its folders relative to its own place, so the installed tree may be moved.
file(RELATIVE_PATH KESTO_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" KESTO_PC_TO_PREFIX "${KESTO_PC_TO_PREFIX}")
set(KESTO_PC_REQUIRES)
set(KESTO_PC_REQUIRES_PRIVATE)
foreach(entry IN LISTS KESTO_PKG_DEPENDENCIES)
  string(REPLACE "=" ";" entry "${entry}")
  list(GET entry 0 prefix)
  list(GET entry 1 module)
  # Cairo only computes coverage and libunibreak only finds line breaks inside kestobitmap: a program never
  # sees them, only a static link needs them.
  if((prefix STREQUAL "CAIRO" OR prefix STREQUAL "UNIBREAK") AND BUILD_SHARED_LIBS)
    list(APPEND KESTO_PC_REQUIRES_PRIVATE ${module})
  else()
    list(APPEND KESTO_PC_REQUIRES ${module})
  endif()
endforeach()
list(JOIN KESTO_PC_REQUIRES " " KESTO_PC_REQUIRES)
list(JOIN KESTO_PC_REQUIRES_PRIVATE " " KESTO_PC_REQUIRES_PRIVATE)
configure_file(${PROJECT_SOURCE_DIR}/cmake/kestocontrols.pc.in ${PROJECT_BINARY_DIR}/kestocontrols.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/kestocontrols.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/kestocontrols)
