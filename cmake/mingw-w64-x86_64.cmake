# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64), in its posix
# threads variant: std::thread and std::jthread need it. Every program is one .exe with the C++
# runtime and winpthread linked in, so that it runs on a plain Windows 10 or 11; Wine runs what
# the build itself runs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MAGIC_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${MAGIC_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${MAGIC_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${MAGIC_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${MAGIC_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
find_program(MAGIC_WINE NAMES wine wine64)
if(MAGIC_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${MAGIC_WINE})
endif()
