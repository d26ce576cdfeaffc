# The program imports at start only libraries that Windows always takes from its own folder.
# The others are loaded at their first call, after the entry point has confined library
# searches to the system folder (src/app/ProgramMain.cpp), so that a library of the same name
# beside the program is never loaded; those needed only once the user opens a file or colour
# dialog, a web page or a sound also cost nothing at start (under Wine shell32 and comdlg32
# load half a dozen others each). Each .def lists the functions we call; dlltool makes a
# delay-import library of it.
find_program(TINTWELL_DLLTOOL NAMES ${CMAKE_DLLTOOL} x86_64-w64-mingw32-dlltool REQUIRED)
set(delay_dir ${CMAKE_BINARY_DIR}/delayimp)
file(MAKE_DIRECTORY ${delay_dir})
set(TINTWELL_DELAY_IMPORTS "")
foreach(dll comctl32 comdlg32 msimg32 shell32 uxtheme version winmm)
  set(def ${PROJECT_SOURCE_DIR}/cmake/delayimp/${dll}.def)
  set(lib ${delay_dir}/lib${dll}_delay.a)
  execute_process(COMMAND ${TINTWELL_DLLTOOL} --input-def ${def} --output-delaylib ${lib}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dlltool could not make ${lib}")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${def})
  list(APPEND TINTWELL_DELAY_IMPORTS ${lib})
endforeach()
