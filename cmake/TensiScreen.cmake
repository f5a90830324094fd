# SPDX-License-Identifier: GPL-3.0-or-later
# A screen of a given density for Qt's offscreen platform, as an X11 screen
# reports it: RATIO × 96 dpi on a base of 96 dpi, which Qt turns into a device
# pixel ratio of RATIO. The screen is 1920 × 1080 logical pixels. Sets OUT to
# the configuration file, for QT_QPA_PLATFORM=offscreen:configfile=OUT.
function(tensi_screen_config ratio out)
  string(MAKE_C_IDENTIFIER "${ratio}" _id)
  set(_file "${PROJECT_BINARY_DIR}/screens/offscreen-${_id}.json")
  # CMake's math() has integers only: the ratio in hundredths.
  if(NOT ratio MATCHES "^([0-9]+)(\\.([0-9]?[0-9]?))?$")
    message(FATAL_ERROR "tensi_screen_config: '${ratio}' is no ratio with at most two decimals")
  endif()
  set(_whole "${CMAKE_MATCH_1}")
  set(_hundredths "${CMAKE_MATCH_3}00")
  string(SUBSTRING "${_hundredths}" 0 2 _hundredths)
  math(EXPR _r100 "${_whole} * 100 + 1${_hundredths} - 100")
  math(EXPR _dpi "96 * ${_r100} / 100")
  math(EXPR _rest "96 * ${_r100} % 100")
  if(NOT _rest EQUAL 0)
    message(FATAL_ERROR "tensi_screen_config: ${ratio} × 96 dpi is no whole number")
  endif()
  math(EXPR _width "1920 * ${_r100} / 100")
  math(EXPR _height "1080 * ${_r100} / 100")
  file(CONFIGURE OUTPUT "${_file}" CONTENT
    "{\"screens\":[{\"name\":\"s\",\"width\":${_width},\"height\":${_height},\"logicalDpi\":${_dpi},\"logicalBaseDpi\":96,\"dpr\":1.0}]}\n")
  set(${out} "${_file}" PARENT_SCOPE)
endfunction()
