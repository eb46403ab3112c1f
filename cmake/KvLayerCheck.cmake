cmake_minimum_required(VERSION 3.25)

# The layer rule of the source tree: a module includes headers of its own row or of the rows
# below it, never of a row above; the property library includes nothing of Qt, the core rows
# nothing of Qt Widgets. Run as a script (cmake -DKV_SOURCE_DIR=... -P KvLayerCheck.cmake) by
# every build; a violation fails the build with the file, the line and the rule.

include(${CMAKE_CURRENT_LIST_DIR}/KvLayers.cmake)

set(kv_widget_headers QWidget QDialog QApplication QMainWindow QLabel QLineEdit QComboBox
    QPushButton QMessageBox QToolButton QCheckBox QScrollArea QMdiArea QFileDialog QPrintDialog)

file(GLOB kv_module_dirs LIST_DIRECTORIES true "${KV_SOURCE_DIR}/src/*")
set(kv_violations "")
foreach(dir ${kv_module_dirs})
  if(NOT IS_DIRECTORY "${dir}")
    continue()
  endif()
  get_filename_component(module "${dir}" NAME)
  if(NOT DEFINED kv_row_of_${module})
    string(APPEND kv_violations "  src/${module}: a module folder without a row in cmake/KvLayerCheck.cmake\n")
    continue()
  endif()
  set(row ${kv_row_of_${module}})
  file(GLOB_RECURSE sources "${dir}/*.h" "${dir}/*.cpp")
  foreach(source ${sources})
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    file(RELATIVE_PATH shown "${KV_SOURCE_DIR}" "${source}")
    foreach(line ${includes})
      if(line MATCHES "#[ \t]*include[ \t]*\"([a-z]+)/")
        set(used "${CMAKE_MATCH_1}")
        if(DEFINED kv_row_of_${used} AND kv_row_of_${used} GREATER row)
          string(APPEND kv_violations "  ${shown}: ${line} (${module} may not use ${used}, a module above it)\n")
        endif()
      elseif(line MATCHES "#[ \t]*include[ \t]*<(Q[A-Za-z]+)>")
        set(header "${CMAKE_MATCH_1}")
        if(row EQUAL 0)
          string(APPEND kv_violations "  ${shown}: ${line} (the property library uses no Qt)\n")
        elseif(row LESS_EQUAL kv_last_core_row AND header IN_LIST kv_widget_headers)
          string(APPEND kv_violations "  ${shown}: ${line} (${module} is below the widgets)\n")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(NOT kv_violations STREQUAL "")
  message(FATAL_ERROR "Includes across the layers:\n${kv_violations}")
endif()
