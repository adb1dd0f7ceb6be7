# Shared build conventions: one static library per folder, one test program per folder.

# Named headers rather than a project file: the generated precompiled header
# is then the same in every checkout, so ccache can share it between them.
set(DZ_PCH_HEADERS
  <algorithm> <cstdint> <memory> <optional> <stdexcept> <string> <vector>
  <QByteArray> <QDate> <QDateTime> <QList> <QString> <QStringList> <QTime> <QVariant>)

set(DZ_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# dz_library(<target> SOURCES ... [DEPS ...])
#   Library of one folder; its headers are included as "folder/file.h" from the source root.
function(dz_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  target_compile_options(${target} PRIVATE ${DZ_WARNINGS})
  target_precompile_headers(${target} PRIVATE ${DZ_PCH_HEADERS})
endfunction()

# dz_test(<target> SOURCES ... [DEPS ...])
#   Test program of one folder; every TEST becomes a CTest test, run headless.
function(dz_test target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE dz_testsupport ${ARG_DEPS})
  target_compile_options(${target} PRIVATE ${DZ_WARNINGS})
  target_precompile_headers(${target} PRIVATE ${DZ_PCH_HEADERS})
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;DZ_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
               TIMEOUT 300)
endfunction()

# dz_bench(<target> SOURCES ... [DEPS ...])
function(dz_bench target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE benchmark::benchmark ${ARG_DEPS})
  target_compile_options(${target} PRIVATE ${DZ_WARNINGS})
endfunction()
