# Tests of the launcher, run on the build machine.

# Unit tests: the start-up sequence against the in-memory platform, and the pure units.
# GoogleTest is part of the set-up on Linux; on Windows the tests are built when it is found.
if(WIN32)
  find_package(GTest QUIET)
else()
  find_package(GTest REQUIRED)
endif()
if(GTest_FOUND)
  include(GoogleTest)
  add_executable(launcher_unit_tests
    win_path_test.cpp
    win_path_fuzz_test.cpp
    win_quote_test.cpp
    posix_path_test.cpp
    program_lookup_test.cpp
    start_up_test.cpp
    page_test.cpp)
  target_link_libraries(launcher_unit_tests PRIVATE mp_core mp_page GTest::gtest_main)
  target_compile_definitions(launcher_unit_tests PRIVATE "MP_PAGE_FILE=\"${MP_PAGE}\"")
  gtest_discover_tests(launcher_unit_tests TEST_PREFIX "launcher." DISCOVERY_TIMEOUT 30 PROPERTIES TIMEOUT 30 LABELS unit)
endif()

# The committed icon was made from its SVG as it is now and holds the sizes Windows uses.
set(MP_ICON_DIR "${CMAKE_CURRENT_SOURCE_DIR}/resources/icon")
if(UNIX)
  add_test(NAME launcher.icon COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/icon_test.sh" "${MP_ICON_DIR}")
  set_tests_properties(launcher.icon PROPERTIES TIMEOUT 30)
endif()

# End to end on this machine, with a stub opener.
if(UNIX)
  add_test(NAME launcher.posix_e2e
           COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/posix_e2e_test.sh" "$<TARGET_FILE:metric-prefixes>" "${MP_PAGE}")
  set_tests_properties(launcher.posix_e2e PROPERTIES TIMEOUT 120)
endif()

# The Linux install into a scratch prefix: its files checked and validated, and the installed
# launcher run through the same end-to-end test.
if(UNIX AND NOT APPLE)
  set(_install_test "${CMAKE_CURRENT_SOURCE_DIR}/linux/install_test.sh")
  set(_prefix "${CMAKE_CURRENT_BINARY_DIR}/install-test")
  add_test(NAME launcher.install.setup COMMAND bash "${_install_test}" install "${PROJECT_BINARY_DIR}" "${_prefix}")
  add_test(NAME launcher.install.files COMMAND bash "${_install_test}" check "${_prefix}")
  add_test(NAME launcher.install.posix_e2e
           COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/posix_e2e_test.sh" "${_prefix}/bin/metric-prefixes" "${MP_PAGE}")
  set_tests_properties(launcher.install.setup PROPERTIES FIXTURES_SETUP mp_install TIMEOUT 60)
  set_tests_properties(launcher.install.files launcher.install.posix_e2e PROPERTIES
    FIXTURES_REQUIRED mp_install TIMEOUT 120)
endif()

# End to end under Wine, against the real MetricPrefixes.exe from the windows preset
# (built before this one). A missing exe fails these tests rather than skipping them.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(MP_WINDOWS_EXE "${PROJECT_SOURCE_DIR}/build/windows/launcher/MetricPrefixes.exe"
      CACHE FILEPATH "MetricPrefixes.exe to test under Wine")
  set(MP_WINE_TOOLS "${PROJECT_SOURCE_DIR}/build/windows/launcher/wine"
      CACHE PATH "Folder of the Windows-side test helpers (rundll32.exe, browser.exe, mp-driver.exe)")
  set(MP_WINE_DIR "/usr/lib/wine" CACHE PATH "Folder holding wine64 and wineserver")

  set(_wine_test "${CMAKE_CURRENT_SOURCE_DIR}/wine/wine_e2e_test.sh")
  set(_wine_state "${CMAKE_CURRENT_BINARY_DIR}/wine-e2e")
  set(_wine_env
    "MP_WINDOWS_EXE=${MP_WINDOWS_EXE}" "MP_WINE_TOOLS=${MP_WINE_TOOLS}" "MP_WINE_DIR=${MP_WINE_DIR}"
    "MP_PAGE=${MP_PAGE}" "MP_WINE_STATE=${_wine_state}")
  set(_wine_cases
    plain trailing_backslash forward_slashes local_app_data_unset local_app_data_empty ansi_space unicode_space
    folder_blocked read_only hidden_longer write_error fallback_fails temp_drive_root
    cwd_only cwd_other cwd_same_file no_current_dir no_rundll32 not_startable extra_args slow_child
    quote_round_trip real_shell)

  add_test(NAME launcher.wine.setup COMMAND bash "${_wine_test}" setup)
  add_test(NAME launcher.wine.cleanup COMMAND bash "${_wine_test}" cleanup)
  set_tests_properties(launcher.wine.setup PROPERTIES FIXTURES_SETUP mp_wine TIMEOUT 600 ENVIRONMENT "${_wine_env}")
  set_tests_properties(launcher.wine.cleanup PROPERTIES FIXTURES_CLEANUP mp_wine TIMEOUT 300 ENVIRONMENT "${_wine_env}")
  foreach(case IN LISTS _wine_cases)
    add_test(NAME launcher.wine.${case} COMMAND bash "${_wine_test}" case ${case})
    set_tests_properties(launcher.wine.${case} PROPERTIES
      FIXTURES_REQUIRED mp_wine RESOURCE_LOCK mp_wine_prefix TIMEOUT 600 SKIP_RETURN_CODE 77 ENVIRONMENT "${_wine_env}")
  endforeach()
  add_test(NAME launcher.wine.pe_file COMMAND bash "${_wine_test}" pe)
  set_tests_properties(launcher.wine.pe_file PROPERTIES TIMEOUT 30 ENVIRONMENT "${_wine_env}")
  add_test(NAME launcher.icon_resource
           COMMAND bash "${CMAKE_CURRENT_SOURCE_DIR}/icon_test.sh" "${MP_ICON_DIR}" "${MP_WINDOWS_EXE}")
  set_tests_properties(launcher.icon_resource PROPERTIES TIMEOUT 30)
endif()
