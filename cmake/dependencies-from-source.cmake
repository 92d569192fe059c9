# oneTBB and zlib compiled by this build's own compiler, for a target whose system has neither
# (the Windows build): Debian's source packages at the versions in debian-sources.txt, the ones
# the Linux build gets from Debian's binary packages. Each is an ExternalProject, built once in
# Release as a static library and installed under the build folder, with its own flags rather
# than the suite's warnings; TBB::tbb and ZLIB::ZLIB stand for them as find_package's would.
# cmake/fetch-debian-sources.sh unpacks the sources into MAGIC_DEPENDENCY_SOURCES.
include(ExternalProject)

# The unpacked source folder of `package` at its pinned version, in `folder_variable`; stops
# with the command that unpacks it when it is missing or of another version.
function(magic_debian_source package folder_variable)
  file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/debian-sources.txt pins REGEX "^${package} ")
  string(REPLACE " " ";" pin "${pins}")
  list(GET pin 1 version)
  string(REGEX REPLACE "^[0-9]+:" "" upstream ${version})
  string(REGEX REPLACE "-[^-]+$" "" upstream ${upstream})
  set(folder ${MAGIC_DEPENDENCY_SOURCES}/${package}-${upstream})
  set(changelog_line "")
  if(EXISTS ${folder}/debian/changelog)
    file(STRINGS ${folder}/debian/changelog changelog_line LIMIT_COUNT 1)
  endif()
  if(NOT changelog_line MATCHES "^${package} \\(([^)]+)\\)" OR NOT CMAKE_MATCH_1 STREQUAL version)
    message(FATAL_ERROR "The Debian source of ${package} ${version} is not in ${folder}; unpack "
                        "it with: cmake/fetch-debian-sources.sh ${MAGIC_DEPENDENCY_SOURCES}")
  endif()
  set(${folder_variable} ${folder} PARENT_SCOPE)
endfunction()

magic_debian_source(onetbb tbb_source)
magic_debian_source(zlib zlib_source)

set(dependency_prefix ${PROJECT_BINARY_DIR}/dependencies)
# Imported targets name their include folder before the first build has made it.
file(MAKE_DIRECTORY ${dependency_prefix}/include ${dependency_prefix}/lib)
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
set(dependency_arguments -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=${dependency_prefix})

# zlib: the static library alone. Debian's source leaves out win32/, whose resource file the
# DLL needs, and the library needs nothing from it.
ExternalProject_Add(zlib-from-source
  SOURCE_DIR ${zlib_source}
  BINARY_DIR ${PROJECT_BINARY_DIR}/dependencies-build/zlib
  CMAKE_ARGS ${dependency_arguments}
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target zlibstatic --parallel ${cores}
  INSTALL_COMMAND ${CMAKE_COMMAND} -E copy <SOURCE_DIR>/zlib.h <BINARY_DIR>/zconf.h
                  ${dependency_prefix}/include
          COMMAND ${CMAKE_COMMAND} -E copy <BINARY_DIR>/libzlibstatic.a
                  ${dependency_prefix}/lib/libz.a
  BUILD_BYPRODUCTS ${dependency_prefix}/lib/libz.a
  USES_TERMINAL_BUILD TRUE)

# oneTBB: static, which its build warns is not its usual form; a program that links it once
# has one copy of its scheduler, as with the DLL. Without tbbmalloc (the suite allocates
# little) and without link-time optimisation, whose objects an archive would carry to every
# link.
ExternalProject_Add(onetbb-from-source
  SOURCE_DIR ${tbb_source}
  BINARY_DIR ${PROJECT_BINARY_DIR}/dependencies-build/onetbb
  CMAKE_ARGS ${dependency_arguments} -DBUILD_SHARED_LIBS=OFF -DTBB_TEST=OFF -DTBB_EXAMPLES=OFF
             -DTBB_STRICT=OFF -DTBBMALLOC_BUILD=OFF -DTBB_ENABLE_IPO=OFF
  BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --parallel ${cores}
  BUILD_BYPRODUCTS ${dependency_prefix}/lib/libtbb12.a
  # One after the other, each on every core.
  DEPENDS zlib-from-source
  USES_TERMINAL_BUILD TRUE)

find_package(Threads REQUIRED)
add_library(TBB::tbb STATIC IMPORTED GLOBAL)
set_target_properties(TBB::tbb PROPERTIES
  IMPORTED_LOCATION ${dependency_prefix}/lib/libtbb12.a
  INTERFACE_INCLUDE_DIRECTORIES ${dependency_prefix}/include
  INTERFACE_LINK_LIBRARIES Threads::Threads)
add_dependencies(TBB::tbb onetbb-from-source)

add_library(ZLIB::ZLIB STATIC IMPORTED GLOBAL)
set_target_properties(ZLIB::ZLIB PROPERTIES
  IMPORTED_LOCATION ${dependency_prefix}/lib/libz.a
  INTERFACE_INCLUDE_DIRECTORIES ${dependency_prefix}/include)
add_dependencies(ZLIB::ZLIB zlib-from-source)
