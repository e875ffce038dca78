# Fails when a lower layer includes a higher one: the store includes nothing of Qt, the window,
# the app or the command-line program, and the window nothing of the app. The command-line
# program stands beside the window on the store: it includes nothing of the window or the app,
# nor of Qt's GUI. Run as: cmake -DROOT=<source folder> -P this.
function(find_includes folder pattern out)
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  set(found "")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "${pattern}")
    foreach(line IN LISTS lines)
      list(APPEND found "${source}: ${line}")
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

set(include "^[ \t]*#[ \t]*include[ \t]*[<\"]")
find_includes(store "${include}(Q|window/|app/|cli/)" store_findings)
find_includes(window "${include}app/" window_findings)
find_includes(cli "${include}(window/|app/|QtGui|QtWidgets|QWidget|QApplication|QGuiApplication)"
              cli_findings)
set(findings ${store_findings} ${window_findings} ${cli_findings})
foreach(finding IN LISTS findings)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${finding}")
endforeach()
if(findings)
  message(FATAL_ERROR "A layer includes one above it (listed above).")
endif()
