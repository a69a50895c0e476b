# Fails when a file of a layer includes a header from a Qt module or a library the layer must not
# need, or a header of ours that is not itself part of the layer (or of the layers below it,
# listed with it). The core needs nothing of Qt Gui; the drawing layer above it no widgets.
#   cmake -DCORE_SOURCES=<file listing the layer's sources and those below>
#         -DSOURCE_ROOT=<src> -DFORBIDDEN_MODULES=<QtGui|QtWidgets|...>
#         -DFORBIDDEN_HEADER_DIRS=<those modules' include folders> -P CoreIncludes.cmake
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${CORE_SOURCES} sources)
set(core_files)
foreach(source ${sources})
  file(RELATIVE_PATH relative ${SOURCE_ROOT} ${source})
  list(APPEND core_files ${relative})
endforeach()

set(forbidden_headers)
string(REPLACE "|" ";" forbidden_header_dirs "${FORBIDDEN_HEADER_DIRS}")
foreach(dir ${forbidden_header_dirs})
  file(GLOB names RELATIVE ${dir} ${dir}/*)
  list(APPEND forbidden_headers ${names})
endforeach()

string(REPLACE "|" ", " module_names "${FORBIDDEN_MODULES}")
set(faults)
foreach(relative ${core_files})
  file(STRINGS ${SOURCE_ROOT}/${relative} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line ${lines})
    if(line MATCHES "include[ \t]*\"([^\"]+)\"")
      set(header ${CMAKE_MATCH_1})
      # Images from resources/ are data, not code.
      if(NOT header IN_LIST core_files AND NOT header MATCHES "^resources/")
        list(APPEND faults "${relative}: \"${header}\" is not part of the layer")
      endif()
    elseif(line MATCHES "include[ \t]*<([^>]+)>")
      set(header ${CMAKE_MATCH_1})
      get_filename_component(name ${header} NAME)
      if(header MATCHES "^(${FORBIDDEN_MODULES}|xcb|X11)/" OR name IN_LIST forbidden_headers)
        list(APPEND faults "${relative}: <${header}> needs ${module_names}, xcb or X11")
      endif()
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "The layer includes what it must not:\n  ${text}")
endif()
list(LENGTH core_files count)
message(STATUS "${count} files include nothing of ${module_names}, xcb or X11")
