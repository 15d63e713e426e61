# The release files are reproducible: two full windows builds, at different paths, must give
# byte-identical files (see scripts/dist.sh). Needs the mingw-w64 cross compiler, which the
# set-up installs on Linux.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  add_test(NAME release.reproducible
           COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/release_test.sh" "${PROJECT_SOURCE_DIR}")
  # COST: roughly the seconds it takes, so that a parallel run starts it early (see tests/).
  set_tests_properties(release.reproducible PROPERTIES TIMEOUT 900 LABELS release COST 30)
endif()

# Releases of the windows build run under Wine, each in a prefix of its own with the helpers of
# the launcher.wine tests:
#   release.signed  a throwaway certificate, the exe's and the package's signatures verified,
#                   the signed exe run with the stub opener;
#   release.msi     the Windows Installer package: its tables read with msiinfo, then installed,
#                   started, upgraded, refused over a newer one and uninstalled with Wine's
#                   msiexec. It builds a second release for the next version: well under a minute
#                   on an idle machine, a few on a loaded one.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  foreach(test signed:release_sign_test.sh:600:13 msi:release_msi_test.sh:900:35)
    string(REPLACE ":" ";" test "${test}")
    list(GET test 0 name)
    list(GET test 1 script)
    list(GET test 2 timeout)
    list(GET test 3 cost)
    add_test(NAME release.${name}
             COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/${script}" "${PROJECT_SOURCE_DIR}"
                     "${PROJECT_SOURCE_DIR}/build/windows")
    # Both run scripts/dist.sh in the windows build folder, which must not configure or build
    # twice at once.
    set_tests_properties(release.${name} PROPERTIES TIMEOUT ${timeout} COST ${cost} LABELS release
      RESOURCE_LOCK mp_windows_build ENVIRONMENT "MP_WINE_TOOLS=${MP_WINE_TOOLS};MP_WINE_DIR=${MP_WINE_DIR};MP_PAGE=${MP_PAGE}")
  endforeach()
endif()
