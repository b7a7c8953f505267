# Checks the menu entry and the record type as the desktop's own tools read
# them: desktop-file-validate accepts the entry, update-mime-database turns
# the type into a *.vdl glob with its Chinese name, and the icon the entry and
# the type name was painted at each size, at that size.
#   cmake -DDESKTOP=<entry> -DMIME=<type xml> -DICONS=<painted icons> -DWORK=<dir> -P CheckDesktopFiles.cmake

find_program(VALIDATE desktop-file-validate)
find_program(UPDATE_MIME update-mime-database)
if(NOT VALIDATE OR NOT UPDATE_MIME)
  message(FATAL_ERROR "desktop-file-validate and update-mime-database are needed (scripts/install-deps)")
endif()

execute_process(COMMAND ${VALIDATE} ${DESKTOP} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR out MATCHES "error")
  message(FATAL_ERROR "desktop-file-validate refuses the entry:\n${out}")
endif()

file(STRINGS ${DESKTOP} entry ENCODING UTF-8)
set(type application/x-vardel-record)
foreach(want "Exec=vardel %F" "Icon=vardel" "MimeType=${type};")
  list(FIND entry "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the entry has no line '${want}'")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/mime/packages)
file(COPY_FILE ${MIME} ${WORK}/mime/packages/vardel.xml)
execute_process(COMMAND ${UPDATE_MIME} ${WORK}/mime RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR out MATCHES "[Ee]rror|[Ww]arning|[Ii]nvalid")
  message(FATAL_ERROR "update-mime-database refuses the type:\n${out}")
endif()
file(STRINGS ${WORK}/mime/globs2 globs)
list(FIND globs "50:${type}:*.vdl" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no *.vdl glob for ${type} in:\n${globs}")
endif()
file(READ ${WORK}/mime/${type}.xml compiled)
if(NOT compiled MATCHES "<comment xml:lang=\"zh_CN\">Vardel 工程记录</comment>")
  message(FATAL_ERROR "the type has lost its name:\n${compiled}")
endif()

foreach(n 16 32 48 256)
  foreach(icon apps/vardel mimetypes/application-x-vardel-record)
    set(png ${ICONS}/hicolor/${n}x${n}/${icon}.png)
    if(NOT EXISTS ${png})
      message(FATAL_ERROR "no ${n}x${n} icon ${icon}.png under ${ICONS}")
    endif()
    # The PNG header's width and height (big-endian words at bytes 16 and 20).
    file(READ ${png} ihdr OFFSET 16 LIMIT 8 HEX)
    math(EXPR side "0x${ihdr}" OUTPUT_FORMAT DECIMAL)
    math(EXPR want "${n} * 4294967296 + ${n}")
    if(NOT side EQUAL want)
      message(FATAL_ERROR "${png} is not ${n}x${n} (header ${ihdr})")
    endif()
  endforeach()
endforeach()
