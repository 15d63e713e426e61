# The release files are reproducible: two full windows builds, at different paths, must give
# byte-identical files (see scripts/dist.sh). Needs the mingw-w64 cross compiler, which the
# set-up installs on Linux.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  add_test(NAME release.reproducible
           COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/release_test.sh" "${PROJECT_SOURCE_DIR}")
  set_tests_properties(release.reproducible PROPERTIES TIMEOUT 240 LABELS release)
endif()

# The signed release: a throwaway certificate, the signature verified, the signed exe run
# under Wine (in a prefix of its own, with the stub opener of the launcher.wine tests).
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  add_test(NAME release.signed
           COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/release_sign_test.sh" "${PROJECT_SOURCE_DIR}"
                   "${PROJECT_SOURCE_DIR}/build/windows")
  set_tests_properties(release.signed PROPERTIES TIMEOUT 240 LABELS release
    ENVIRONMENT "MP_WINE_TOOLS=${MP_WINE_TOOLS};MP_WINE_DIR=${MP_WINE_DIR};MP_PAGE=${MP_PAGE}")
endif()

# The Windows Installer package: its tables read with msiinfo, then installed, started,
# upgraded, refused over a newer one and uninstalled with Wine's msiexec, in a prefix of its
# own. It builds a second release for the next version, so it needs a few minutes on a loaded
# machine although it takes well under one on an idle one.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  add_test(NAME release.msi
           COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/release_msi_test.sh" "${PROJECT_SOURCE_DIR}"
                   "${PROJECT_SOURCE_DIR}/build/windows")
  set_tests_properties(release.msi PROPERTIES TIMEOUT 300 LABELS release
    ENVIRONMENT "MP_WINE_TOOLS=${MP_WINE_TOOLS};MP_WINE_DIR=${MP_WINE_DIR};MP_PAGE=${MP_PAGE}")
endif()
