# Run by `cmake --install`: writes the desktop entry with the program's full path under the prefix
# given at install time, so the menu starts it whether or not that bin/ folder is on the desktop
# session's PATH (a new ~/.local/bin is only there after the next login). Expects
# grimsell_entry_in (the entry's template), grimsell_entry_out (where to write it in the build)
# grimsell_bindir (the prefix's folder for programs) and grimsell_entry_dir (the prefix's folder
# for desktop entries).
set(exec "${CMAKE_INSTALL_PREFIX}/${grimsell_bindir}/grimsell")
if(exec MATCHES "\n")
  message(FATAL_ERROR "The install folder's name holds a line break, which a desktop entry can't "
    "hold: install to another folder.")
endif()
if(NOT exec MATCHES "^[A-Za-z0-9/._+,:=@-]+$")
  # A path with spaces or signs the Exec key reserves is quoted: inside the quotes \ " ` and $
  # take a backslash, % is doubled, and then every backslash is doubled once more for the
  # entry's own string escapes.
  string(REPLACE "\\" "\\\\" exec "${exec}")
  string(REGEX REPLACE "([\"`$])" "\\\\\\1" exec "${exec}")
  string(REPLACE "%" "%%" exec "${exec}")
  string(REPLACE "\\" "\\\\" exec "${exec}")
  set(exec "\"${exec}\"")
endif()
configure_file("${grimsell_entry_in}" "${grimsell_entry_out}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${grimsell_entry_dir}" TYPE FILE
  FILES "${grimsell_entry_out}")
