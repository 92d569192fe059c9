# The list that `./run` alone prints: one line a program, its name and, aligned in a column, what
# it does, taken from the comment that opens its file ("// NAME: what it does ..."), possibly
# wrapped over several comment lines: the text up to the end of its first sentence or up to its
# first colon or semicolon, whichever comes first.
#
# Written while the build is configured (include this file, then call magic_write_program_list)
# and again by the build whenever a program file changes:
#   cmake -DPROGRAM_SOURCES=<file of "name path" lines> -DOUTPUT=<list> -P program_list.cmake

# The description of the program `name` from the comment that opens `source`.
function(magic_program_description name source out_var)
  file(READ "${source}" head LIMIT 4096)
  string(REGEX MATCH "^// ${name}: [^\n]*(\n//[^\n]*)*" comment "${head}")
  if(comment STREQUAL "")
    message(FATAL_ERROR "${source} must begin with the comment \"// ${name}: what it does\", "
                        "which ./run shows in its list of programs")
  endif()
  string(REGEX REPLACE "\n//[ ]*" " " text "${comment}")
  string(LENGTH "// ${name}: " prefix_length)
  string(SUBSTRING "${text}" ${prefix_length} -1 text)
  set(end -1)
  foreach(mark ". " ": " ";")
    string(FIND "${text}" "${mark}" at)
    if(at GREATER_EQUAL 0 AND (end LESS 0 OR at LESS end))
      set(end ${at})
    endif()
  endforeach()
  string(SUBSTRING "${text}" 0 ${end} text)
  string(REGEX REPLACE "[ ]+" " " text "${text}")
  string(REGEX REPLACE "[ .]+$" "" text "${text}")
  if(text STREQUAL "")
    message(FATAL_ERROR "${source}: the comment \"// ${name}: ...\" that opens it says nothing "
                        "about the program for ./run to show")
  endif()
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# Writes to `output` the list of the programs `names` (a CMake list) whose files are `sources`
# (the same length, in the same order).
function(magic_write_program_list output names sources)
  set(width 0)
  foreach(name IN LISTS names)
    string(LENGTH "${name}" length)
    if(length GREATER width)
      set(width ${length})
    endif()
  endforeach()
  set(lines "")
  foreach(name source IN ZIP_LISTS names sources)
    magic_program_description(${name} "${source}" description)
    string(LENGTH "${name}" length)
    math(EXPR padding "${width} - ${length} + 2")
    string(REPEAT " " ${padding} spaces)
    string(APPEND lines "  ${name}${spaces}${description}\n")
  endforeach()
  file(WRITE "${output}" "${lines}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  file(STRINGS "${PROGRAM_SOURCES}" entries)
  set(names "")
  set(sources "")
  foreach(entry IN LISTS entries)
    string(REGEX MATCH "^([^ ]+) (.+)$" matched "${entry}")
    list(APPEND names "${CMAKE_MATCH_1}")
    list(APPEND sources "${CMAKE_MATCH_2}")
  endforeach()
  magic_write_program_list("${OUTPUT}" "${names}" "${sources}")
endif()
