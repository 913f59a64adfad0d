# Toolchain for Windows. DURVO_ARCHITECTURE is i686 or x86_64; scripts/windows-deps builds the libraries it finds.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DURVO_ARCHITECTURE)
set(triple ${DURVO_ARCHITECTURE}-w64-mingw32)

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${DURVO_ARCHITECTURE})
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)

if(DURVO_ARCHITECTURE STREQUAL "i686")
  # The x87's extra precision would change how amounts round, and hosts align their stack to 4 bytes only.
  set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse -mincoming-stack-boundary=2")
  set(CMAKE_CXX_FLAGS_INIT ${CMAKE_C_FLAGS_INIT})
endif()

# Nothing may need a DLL that Windows does not have.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)

if(DEFINED ENV{XDG_CACHE_HOME})
  set(DURVO_WINDOWS_LIBRARIES $ENV{XDG_CACHE_HOME}/durvo-nfe/windows/${DURVO_ARCHITECTURE})
else()
  set(DURVO_WINDOWS_LIBRARIES $ENV{HOME}/.cache/durvo-nfe/windows/${DURVO_ARCHITECTURE})
endif()
set(CMAKE_FIND_ROOT_PATH ${DURVO_WINDOWS_LIBRARIES})
set(CMAKE_PREFIX_PATH ${DURVO_WINDOWS_LIBRARIES})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_LIBDIR} ${DURVO_WINDOWS_LIBRARIES}/lib/pkgconfig)
