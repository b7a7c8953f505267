# Runs one vardel-drive scenario in a fresh working folder and compares the
# transcript (and any expected files) with the checked-in ones.
get_filename_component(dir ${SCENARIO} DIRECTORY)
get_filename_component(case ${SCENARIO} NAME_WE)
set(expected ${dir}/${case}.out)
set(files ${dir}/${case}.files)
# <case>.args: arguments after the scenario, one a line (records handed to
# the start-up as the program's command line hands them).
set(args "")
if(EXISTS ${dir}/${case}.args)
  file(STRINGS ${dir}/${case}.args args)
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
if(EXISTS ${dir}/${case}.in)
  file(COPY ${dir}/${case}.in/ DESTINATION ${WORK})
endif()

set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{XDG_DATA_HOME} ${WORK}/data)
set(ENV{HOME} ${WORK})
set(ENV{LANG} C.UTF-8)
execute_process(COMMAND ${DRIVE} ${SCENARIO} ${args}
  WORKING_DIRECTORY ${WORK}
  OUTPUT_VARIABLE transcript
  ERROR_VARIABLE errors
  RESULT_VARIABLE status
  TIMEOUT 100)

if(NOT status EQUAL 0 AND NOT status EQUAL 2)
  message(FATAL_ERROR "vardel-drive ended with status '${status}':\n${transcript}\n${errors}")
endif()

if(DEFINED ENV{VARDEL_REGEN})
  file(WRITE ${expected} "${transcript}")
  if(EXISTS ${files})
    file(GLOB wanted RELATIVE ${files} ${files}/*)
    foreach(f ${wanted})
      file(COPY_FILE ${WORK}/${f} ${files}/${f})
    endforeach()
  endif()
  message(STATUS "regenerated ${expected}")
  return()
endif()

if(NOT EXISTS ${expected})
  message(FATAL_ERROR "no expected transcript ${expected}; transcript was:\n${transcript}\n${errors}")
endif()
file(READ ${expected} want)
if(NOT transcript STREQUAL want)
  file(WRITE ${WORK}/actual.out "${transcript}")
  execute_process(COMMAND diff -u ${expected} ${WORK}/actual.out OUTPUT_VARIABLE d)
  message(FATAL_ERROR "transcript differs (status ${status}):\n${d}\n${errors}")
endif()
if(EXISTS ${files})
  file(GLOB wanted RELATIVE ${files} ${files}/*)
  foreach(f ${wanted})
    if(NOT EXISTS ${WORK}/${f})
      message(FATAL_ERROR "the session wrote no ${f}")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${files}/${f} ${WORK}/${f}
      RESULT_VARIABLE same)
    if(NOT same EQUAL 0)
      execute_process(COMMAND cmp -l ${files}/${f} ${WORK}/${f} OUTPUT_VARIABLE d)
      message(FATAL_ERROR "file ${f} differs from the expected bytes:\n${d}")
    endif()
  endforeach()
endif()
