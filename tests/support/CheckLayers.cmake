# The layer rule of src/, by folder:
#   core (src/<feature>/, outside ui/) includes no Qt header and no header of platform/, of a
#   ui/ folder or of mainwindow/;
#   platform (src/platform/) includes no header of a ui/ folder or of mainwindow/;
#   a ui/ folder at any depth (src/<feature>/ui/, src/common/ui/) includes no header of
#   mainwindow/: only mainwindow/ and app/ build on the main window;
#   the core folders (every top-level folder but app/, mainwindow/ and platform/, counting only
#   their files outside ui/) depend on one another in one order: folder A depends on folder B
#   when a core file of A includes "B/...", and no chain of such dependencies loops back.
# Fails with the list of offending files and lines, then the shortest loops of core folders, each
# with one include line per step (a step shown under an earlier loop is not repeated).
cmake_minimum_required(VERSION 3.25)
get_filename_component(SRC "${SRC}" ABSOLUTE)
file(GLOB_RECURSE sources "${SRC}/*.h" "${SRC}/*.cpp")
list(SORT sources)
set(offenders "")
set(include_line "^[ \t]*#[ \t]*include[ \t]*")

# The core folders: the top-level folders of the tree, but for the application, the main window
# and the platform layer.
file(GLOB top_entries LIST_DIRECTORIES true RELATIVE "${SRC}" "${SRC}/*")
list(SORT top_entries)
set(core_folders "")
foreach(entry IN LISTS top_entries)
  if(IS_DIRECTORY "${SRC}/${entry}" AND NOT entry MATCHES "^(app|mainwindow|platform)$")
    list(APPEND core_folders "${entry}")
  endif()
endforeach()

# Dependencies between core folders: deps_<A> lists the folders A includes from, and
# edge_<A>_<B> keeps the first file and include line that made A depend on B.
foreach(folder IN LISTS core_folders)
  set(deps_${folder} "")
endforeach()

foreach(f IN LISTS sources)
  file(RELATIVE_PATH rel "${SRC}" "${f}")
  if(rel MATCHES "^(app|mainwindow)/")
    continue()
  endif()
  file(STRINGS "${f}" includes REGEX "${include_line}[<\"]")
  if(rel MATCHES "(^|/)ui/")
    # A window folder may include anything but the main window.
    foreach(line IN LISTS includes)
      if(line MATCHES "${include_line}\"mainwindow/")
        string(STRIP "${line}" line)
        list(APPEND offenders "${rel}: ${line}")
      endif()
    endforeach()
    continue()
  endif()
  # The folder this core file belongs to, if it lies in one.
  set(folder "")
  if(rel MATCHES "^([^/]+)/")
    if(CMAKE_MATCH_1 IN_LIST core_folders)
      set(folder "${CMAKE_MATCH_1}")
    endif()
  endif()
  foreach(line IN LISTS includes)
    set(bad FALSE)
    if(line MATCHES "${include_line}\"([^\"/]+/)*ui/" OR line MATCHES "${include_line}\"mainwindow/")
      set(bad TRUE)
    elseif(NOT rel MATCHES "^platform/")
      if(line MATCHES "${include_line}<Q" OR line MATCHES "${include_line}\"platform/")
        set(bad TRUE)
      endif()
    endif()
    string(STRIP "${line}" line)
    if(bad)
      list(APPEND offenders "${rel}: ${line}")
    elseif(NOT folder STREQUAL "" AND line MATCHES "${include_line}\"([^\"/]+)/")
      # Only edges between core folders can close a loop: the others lead to folders that
      # depend on nothing here.
      set(target "${CMAKE_MATCH_1}")
      if(NOT target STREQUAL folder AND target IN_LIST core_folders
         AND NOT target IN_LIST deps_${folder})
        list(APPEND deps_${folder} "${target}")
        set(edge_${folder}_${target} "${rel}: ${line}")
      endif()
    endif()
  endforeach()
endforeach()

# Peels off, in rounds, every folder of `remaining` whose dependencies have all been peeled
# already; what is left is the folders on a loop or depending on one.
macro(peel_folders)
  set(peeled TRUE)
  while(peeled)
    set(peeled FALSE)
    foreach(folder IN LISTS remaining)
      set(blocked FALSE)
      foreach(target IN LISTS deps_${folder})
        if(target IN_LIST remaining)
          set(blocked TRUE)
          break()
        endif()
      endforeach()
      if(NOT blocked)
        list(REMOVE_ITEM remaining "${folder}")
        set(peeled TRUE)
      endif()
    endforeach()
  endwhile()
endmacro()

# The shortest loop through `start` among the folders of `remaining`, found breadth first:
# sets `loop` in the caller to its folders from `start` on, or to nothing if there is none.
function(shortest_loop_from start)
  set(queue "${start}")
  set(seen "${start}")
  while(queue)
    list(POP_FRONT queue folder)
    foreach(target IN LISTS deps_${folder})
      if(target STREQUAL start)
        # Back at the start: read the path back along the folders each one was reached from.
        set(loop "")
        while(NOT folder STREQUAL start)
          list(PREPEND loop "${folder}")
          set(folder "${reached_from_${folder}}")
        endwhile()
        list(PREPEND loop "${start}")
        set(loop ${loop} PARENT_SCOPE)
        return()
      elseif(target IN_LIST remaining AND NOT target IN_LIST seen)
        list(APPEND seen "${target}")
        set(reached_from_${target} "${folder}")
        list(APPEND queue "${target}")
      endif()
    endforeach()
  endwhile()
  set(loop "" PARENT_SCOPE)
endfunction()

# Each round reports the shortest loop left, then drops the edge that closed it so that the
# next round finds a different loop, until the folders peel off entirely. Cutting one step of
# each reported loop therefore leaves the folders in one order.
set(cycles "")
set(shown_edges "")
set(remaining ${core_folders})
peel_folders()
while(remaining)
  # Folders are tried in alphabetical order and only a strictly shorter loop replaces the one
  # kept, so the loop kept starts at its alphabetically first folder: the report reads the same
  # every run.
  set(best "")
  foreach(start IN LISTS remaining)
    shortest_loop_from("${start}")
    list(LENGTH loop length)
    list(LENGTH best best_length)
    if(length GREATER 0 AND (best_length EQUAL 0 OR length LESS best_length))
      set(best ${loop})
    endif()
  endforeach()
  list(GET best 0 first)
  list(GET best -1 closing_from)
  list(REMOVE_ITEM deps_${closing_from} "${first}")
  list(APPEND best "${first}")
  list(JOIN best " -> " chain)
  list(APPEND cycles "core folders in a cycle: ${chain}")
  # One include line per step, to show where the loop can be cut; a step already shown under an
  # earlier loop is not repeated.
  list(LENGTH best steps)
  math(EXPR last_step "${steps} - 2")
  foreach(i RANGE 0 ${last_step})
    math(EXPR next "${i} + 1")
    list(GET best ${i} from)
    list(GET best ${next} to)
    if(NOT "${from}/${to}" IN_LIST shown_edges)
      list(APPEND shown_edges "${from}/${to}")
      list(APPEND cycles "  ${edge_${from}_${to}}")
    endif()
  endforeach()

  peel_folders()
endwhile()

if(offenders OR cycles)
  foreach(offender IN LISTS offenders cycles)
    message(NOTICE "layer rule: ${offender}")
  endforeach()
  message(FATAL_ERROR "Layer rule broken")
endif()
