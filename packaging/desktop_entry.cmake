# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the desktop entry for one installation prefix. The entry starts the
# program in the folder of its help files, which it reads from its working
# directory, so both keys hold absolute paths that depend on the prefix. That
# prefix is known for certain only when installing (cmake --install --prefix,
# or /usr inside the Debian package), so the install step runs this script;
# the build runs it once more at configure time for the validation test.
#
# In:  TENSI_PREFIX    the installation prefix
#      TENSI_BINDIR    CMAKE_INSTALL_BINDIR (relative to the prefix or absolute)
#      TENSI_DATADIR   CMAKE_INSTALL_DATADIR (relative to the prefix or absolute)
#      TENSI_TEMPLATE  the .desktop.in file
#      TENSI_OUTPUT    the file to write

function(tensi_full_path out dir)
  if(IS_ABSOLUTE "${dir}")
    set(${out} "${dir}" PARENT_SCOPE)
  else()
    set(${out} "${TENSI_PREFIX}/${dir}" PARENT_SCOPE)
  endif()
endfunction()

tensi_full_path(_tensi_program "${TENSI_BINDIR}")
set(_tensi_program "${_tensi_program}/tensigraph")
tensi_full_path(_tensi_help_dir "${TENSI_DATADIR}")
set(_tensi_help_dir "${_tensi_help_dir}/tensigraph")

# Exec is a command line: a path with a blank or a shell character must be
# quoted, and inside the quotes " ` $ \ take a backslash. A % would start a
# field code and is doubled.
set(_tensi_exec "${_tensi_program}")
if(_tensi_exec MATCHES "[] \t\"'\\\\<>~|&;$*?#()`[]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" _tensi_exec "${_tensi_exec}")
  set(_tensi_exec "\"${_tensi_exec}\"")
endif()
string(REPLACE "%" "%%" _tensi_exec "${_tensi_exec}")

# Both values are then strings of the entry file, where a backslash is
# written twice.
string(REPLACE "\\" "\\\\" TENSI_DESKTOP_EXEC "${_tensi_exec}")
string(REPLACE "\\" "\\\\" TENSI_DESKTOP_PATH "${_tensi_help_dir}")

configure_file("${TENSI_TEMPLATE}" "${TENSI_OUTPUT}" @ONLY)
