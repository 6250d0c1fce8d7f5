# The libraries KestoControls builds on, as pkg-config modules: PREFIX=module makes PkgConfig::PREFIX.
# The build and the installed package configuration both read this list, so a program that finds the
# package finds exactly what the libraries were built with. A new dependency goes here, not into a
# pkg_check_modules call of its own.
# X11 is read for the desktop's resolution (the X resources' Xft.dpi), which SDL does not report.
set(KESTO_PKG_DEPENDENCIES CAIRO=cairo FREETYPE=freetype2 HARFBUZZ=harfbuzz FONTCONFIG=fontconfig LIBPNG=libpng
  UNIBREAK=libunibreak SDL2=sdl2 ATK=atk ATKBRIDGE=atk-bridge-2.0 X11=x11)

# Makes PkgConfig::PREFIX for every entry not yet known. REQUIRED stops at the first missing one; without it
# the names of the missing modules are left in KESTO_MISSING_DEPENDENCIES. Run in a function so that the
# PREFIX_* variables of pkg-config stay out of the caller's scope.
function(kesto_find_dependencies)
  cmake_parse_arguments(D "REQUIRED" "" "" ${ARGN})
  set(missing)
  foreach(entry IN LISTS KESTO_PKG_DEPENDENCIES)
    string(REPLACE "=" ";" entry "${entry}")
    list(GET entry 0 prefix)
    list(GET entry 1 module)
    if(TARGET PkgConfig::${prefix})
      continue()
    endif()
    if(D_REQUIRED)
      pkg_check_modules(${prefix} REQUIRED IMPORTED_TARGET ${module})
    else()
      pkg_check_modules(${prefix} QUIET IMPORTED_TARGET ${module})
    endif()
    if(NOT TARGET PkgConfig::${prefix})
      list(APPEND missing ${module})
    endif()
  endforeach()
  set(KESTO_MISSING_DEPENDENCIES ${missing} PARENT_SCOPE)
endfunction()
