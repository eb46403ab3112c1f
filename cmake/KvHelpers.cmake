# Helpers that give every target of ours the same warnings and layout.

function(kv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# Precompiled Qt headers: every translation unit of a Qt target would otherwise parse them anew.
# A target gets the set of the highest Qt module it uses; targets of fewer than four sources
# are not worth a header of their own.
set(KV_PCH_CORE <QString> <QStringList> <QList> <QHash> <QObject> <QFile> <QDir> <QFileInfo>)
set(KV_PCH_GUI ${KV_PCH_CORE} <QImage> <QPainter> <QFont> <QFontMetricsF> <QColor> <QPixmap>)
set(KV_PCH_WIDGETS ${KV_PCH_GUI} <QWidget> <QDialog> <QLabel> <QLineEdit> <QComboBox>
    <QPushButton> <QLayout> <QApplication>)
function(kv_precompile target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;EXTRA" ${ARGN})
  list(LENGTH ARG_SOURCES count)
  if(count LESS 4 OR NOT KV_PCH)
    return()
  endif()
  if("Qt6::Widgets" IN_LIST ARG_DEPS OR "Qt6::PrintSupport" IN_LIST ARG_DEPS)
    set(headers ${KV_PCH_WIDGETS})
  elseif("Qt6::Gui" IN_LIST ARG_DEPS)
    set(headers ${KV_PCH_GUI})
  elseif("Qt6::Core" IN_LIST ARG_DEPS)
    set(headers ${KV_PCH_CORE})
  else()
    set(headers "")
  endif()
  list(APPEND headers ${ARG_EXTRA})
  if(headers)
    target_precompile_headers(${target} PRIVATE ${headers})
  endif()
endfunction()

# kv_library(<name> SOURCES ... [DEPS ...])  - a static library of one module folder
function(kv_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  kv_warnings(${name})
  kv_precompile(${name} SOURCES ${ARG_SOURCES} DEPS ${ARG_DEPS})
endfunction()

# kv_test(<name> [QT] SOURCES ... [DEPS ...])  - a GoogleTest program, each test its own CTest
# entry. QT: the program runs inside a QApplication (offscreen platform), for tests of windows
# and of anything that needs an application object.
function(kv_test name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests
                                             ${PROJECT_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} kv_testsupport GTest::gtest GTest::gmock)
  if(ARG_QT)
    target_link_libraries(${name} PRIVATE kv_testmain_qt)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  kv_warnings(${name})
  if(ARG_QT)
    kv_precompile(${name} SOURCES ${ARG_SOURCES} DEPS Qt6::Widgets EXTRA <gtest/gtest.h>)
  else()
    # Not every plain test program uses Qt (the property library's do not).
    kv_precompile(${name} SOURCES ${ARG_SOURCES} EXTRA <gtest/gtest.h> <string> <vector>)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
endfunction()

# kv_bench(<name> SOURCES ... [DEPS ...])
function(kv_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  kv_warnings(${name})
endfunction()

# kv_fuzz(<name> SOURCES ... [DEPS ...])  - a libFuzzer target
function(kv_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  kv_warnings(${name})
  set_property(GLOBAL APPEND PROPERTY KV_FUZZ_TARGETS ${name})
endfunction()
