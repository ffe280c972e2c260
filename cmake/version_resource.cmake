# trevalo_version_resource(TARGET DESCRIPTION): gives a Windows program a version resource made
# from the project's version, with DESCRIPTION as its file description (UTF-8).
function(trevalo_version_resource target description)
  set(TREVALO_RC_NAME ${target})
  set(TREVALO_RC_FILE_NAME ${target}.exe)
  set(TREVALO_RC_DESCRIPTION "${description}")
  set(rc ${CMAKE_BINARY_DIR}/version_resources/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
endfunction()
