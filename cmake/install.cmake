# What `cmake --install build --prefix ~/.local` (or /usr/local) puts on the machine: the program,
# and a desktop entry with the window's own icon, so the desktop's menu finds it. Nothing else is
# installed: the libraries are static and linked in, and the tests, benchmarks and headers stay
# in the build.
include(GNUInstallDirs)
install(TARGETS grimsell RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The entry names the program by where it was installed, known only at install time.
install(CODE "
  set(grimsell_entry_in \"${CMAKE_CURRENT_LIST_DIR}/install/grimsell.desktop.in\")
  set(grimsell_entry_out \"${CMAKE_BINARY_DIR}/install/grimsell.desktop\")
  set(grimsell_bindir \"${CMAKE_INSTALL_BINDIR}\")
  set(grimsell_entry_dir \"${CMAKE_INSTALL_DATADIR}/applications\")
  include(\"${CMAKE_CURRENT_LIST_DIR}/install/desktop_entry.cmake\")")
foreach(size 256 64)
  install(FILES ${PROJECT_SOURCE_DIR}/docs/design/icons/icon-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME grimsell.png)
endforeach()

# Installs into fresh folders and checks the exact list of files, the icons' sizes and the
# desktop entry (with desktop-file-validate where it is installed).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME install
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/check_install.py ${CMAKE_COMMAND}
    ${CMAKE_BINARY_DIR})
set_tests_properties(install PROPERTIES LABELS install)
