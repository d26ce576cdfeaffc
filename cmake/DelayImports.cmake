# Libraries that the program needs only once the user opens a file or colour dialog, a web
# page or a sound are loaded at their first call, not at start: under Wine each one loads
# others with it (shell32 and comdlg32 half a dozen). Each .def lists the functions we call;
# dlltool makes a delay-import library of it.
find_program(TINTWELL_DLLTOOL NAMES ${CMAKE_DLLTOOL} x86_64-w64-mingw32-dlltool REQUIRED)
set(delay_dir ${CMAKE_BINARY_DIR}/delayimp)
file(MAKE_DIRECTORY ${delay_dir})
set(TINTWELL_DELAY_IMPORTS "")
foreach(dll comdlg32 shell32 winmm)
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
