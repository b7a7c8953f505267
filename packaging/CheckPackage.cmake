# Builds the .deb in a build directory and checks what it holds: the
# programs, the menu entry, the icons and the record type, and run-time
# dependencies on Qt found from the binaries beside the fonts.
#   cmake -DBUILD=<build dir> [-DCPACK=<cpack>] -P CheckPackage.cmake
if(NOT CPACK)
  set(CPACK cpack)
endif()
file(GLOB old ${BUILD}/vardel_*.deb)
if(old)
  file(REMOVE ${old})
endif()
execute_process(COMMAND ${CPACK} -G DEB WORKING_DIRECTORY ${BUILD}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${out}")
endif()
file(GLOB deb ${BUILD}/vardel_*.deb)
list(LENGTH deb n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "expected one vardel .deb in ${BUILD}, found: ${deb}")
endif()

execute_process(COMMAND dpkg-deb -c ${deb} OUTPUT_VARIABLE listing RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "dpkg-deb -c cannot read ${deb}")
endif()
set(wanted
  ./usr/bin/vardel
  ./usr/bin/vardel-drive
  ./usr/share/applications/vardel.desktop
  ./usr/share/mime/packages/vardel.xml
  ./usr/share/icons/hicolor/16x16/apps/vardel.png
  ./usr/share/icons/hicolor/48x48/apps/vardel.png
  ./usr/share/icons/hicolor/256x256/apps/vardel.png
  ./usr/share/icons/hicolor/48x48/mimetypes/application-x-vardel-record.png)
if(EXISTS ${BUILD}/bin/vardel-report)
  list(APPEND wanted ./usr/bin/vardel-report)
endif()
foreach(f ${wanted})
  string(REPLACE "." "\\." pattern "${f}")
  if(NOT listing MATCHES " ${pattern}\n")
    message(FATAL_ERROR "the package lacks ${f}:\n${listing}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb -f ${deb} Depends OUTPUT_VARIABLE depends)
foreach(p libqt6widgets6 libqt6network6 libc6 fonts-noto-cjk fonts-arphic-ukai)
  if(NOT depends MATCHES "(^|, )${p}( |,|\n|$)")
    message(FATAL_ERROR "the package does not depend on ${p}: ${depends}")
  endif()
endforeach()
message(STATUS "${deb}: ${depends}")
