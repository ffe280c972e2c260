# The Windows downloads, made from the cross-built programs: the portable zip
# trevalo-VERSION-win64.zip (a folder with the programs and a Russian read-me) and the NSIS
# installer trevalo-VERSION-win64-setup.exe. Both land in the build tree's dist/ folder.
find_program(MAKENSIS makensis REQUIRED)

set(base trevalo-${PROJECT_VERSION}-win64)
set(dist ${CMAKE_BINARY_DIR}/dist)
set(stage ${CMAKE_CURRENT_BINARY_DIR}/${base})
set(readme ${CMAKE_CURRENT_BINARY_DIR}/readme.txt)
configure_file(windows/readme-ru.txt.in ${readme} @ONLY NEWLINE_STYLE CRLF)

set(programs $<TARGET_FILE:trevalo-convert>)
set(program_targets trevalo-convert)
set(TREVALO_NSIS_HAVE_WINDOW "")
set(TREVALO_NSIS_WINDOW "")
if(TARGET trevalo)
  list(APPEND programs $<TARGET_FILE:trevalo>)
  list(APPEND program_targets trevalo)
  set(TREVALO_NSIS_HAVE_WINDOW "!define HAVE_WINDOW")
  set(TREVALO_NSIS_WINDOW "$<TARGET_FILE:trevalo>")
endif()

set(TREVALO_NSIS_OUTFILE ${dist}/${base}-setup.exe)
set(TREVALO_NSIS_CONVERTER "$<TARGET_FILE:trevalo-convert>")
set(TREVALO_NSIS_README ${readme})
set(TREVALO_NSIS_ICON ${PROJECT_SOURCE_DIR}/app/trevalo.ico)
configure_file(windows/trevalo.nsi.in ${CMAKE_CURRENT_BINARY_DIR}/trevalo.nsi.configured @ONLY)
# The program paths are known only at generation time.
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/trevalo.nsi
     INPUT ${CMAKE_CURRENT_BINARY_DIR}/trevalo.nsi.configured)

add_custom_command(
  OUTPUT ${dist}/${base}.zip
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${stage} ${dist}
  COMMAND ${CMAKE_COMMAND} -E copy ${programs} ${readme} ${stage}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${dist}/${base}.zip
  COMMAND ${CMAKE_COMMAND} -E tar cf ${dist}/${base}.zip --format=zip ${base}
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  DEPENDS ${program_targets} ${readme}
  VERBATIM)
add_custom_command(
  OUTPUT ${dist}/${base}-setup.exe
  COMMAND ${CMAKE_COMMAND} -E make_directory ${dist}
  COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 ${CMAKE_CURRENT_BINARY_DIR}/trevalo.nsi
  DEPENDS ${program_targets} ${readme} ${CMAKE_CURRENT_BINARY_DIR}/trevalo.nsi
  VERBATIM)
add_custom_target(trevalo_windows_packages ALL
                  DEPENDS ${dist}/${base}.zip ${dist}/${base}-setup.exe)
