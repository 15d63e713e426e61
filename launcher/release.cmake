# The release files are reproducible: two full windows builds, at different paths, must give
# byte-identical files (see scripts/dist.sh). Needs the mingw-w64 cross compiler, which the
# set-up installs on Linux.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  add_test(NAME release.reproducible
           COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/release_test.sh" "${PROJECT_SOURCE_DIR}")
  set_tests_properties(release.reproducible PROPERTIES TIMEOUT 240 LABELS release)
endif()
