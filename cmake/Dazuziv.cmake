# Shared build conventions: one static library per folder, one test program per folder.

# Named headers rather than a project file: the generated precompiled header
# is then the same in every checkout, so ccache can share it between them.
set(DZ_PCH_HEADERS
  <algorithm> <cstdint> <memory> <optional> <stdexcept> <string> <vector>
  <QByteArray> <QDate> <QDateTime> <QList> <QString> <QStringList> <QTime> <QVariant>)
# The tests add GoogleTest's header, the largest one every test source reads, and the file and
# folder classes most of them use for their installation roots.
set(DZ_TEST_PCH_HEADERS ${DZ_PCH_HEADERS}
  <gtest/gtest.h> <QDir> <QFile> <QFileInfo> <QHash> <QSet> <QTemporaryDir>)

set(DZ_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# One precompiled header serves every library and one every test program: such a header takes
# longer to compile than most sources (and 120 MB of disk), and a copy per target cost minutes
# of a two-core build. GCC will not mix -fPIC (libraries) with -fPIE (programs) nor optimised
# with unoptimised code, hence one producer per kind. A FUZZ build (clang, sanitizer options on
# some libraries only) keeps a header per target.
function(dz_pch target kind)
  set(headers ${DZ_PCH_HEADERS})
  if(kind MATCHES "test$")
    set(headers ${DZ_TEST_PCH_HEADERS})
  endif()
  if(FUZZ)
    target_precompile_headers(${target} PRIVATE ${headers})
    return()
  endif()
  set(producer dz_pch_${kind})
  if(NOT TARGET ${producer})
    set(source ${CMAKE_BINARY_DIR}/pch/${kind}.cpp)
    if(kind STREQUAL "test" OR kind STREQUAL "bench")
      file(CONFIGURE OUTPUT ${source} CONTENT "int main() { return 0; }\n")
      add_executable(${producer} ${source})
      target_link_libraries(${producer} PRIVATE Qt6::Core)
      if(kind STREQUAL "test")
        target_link_libraries(${producer} PRIVATE GTest::gtest)
      endif()
    else()
      file(CONFIGURE OUTPUT ${source} CONTENT "// holds the precompiled header only\n")
      add_library(${producer} STATIC ${source})
      target_link_libraries(${producer} PRIVATE Qt6::Core)
      if(kind STREQUAL "alonetest")
        target_link_libraries(${producer} PRIVATE GTest::gtest)
      endif()
      if(kind MATCHES "^alone")
        # Only the unity-off check reads these headers: the default build skips them.
        target_compile_options(${producer} PRIVATE -O0)
        set_target_properties(${producer} PROPERTIES EXCLUDE_FROM_ALL TRUE)
      endif()
    endif()
    target_compile_options(${producer} PRIVATE ${DZ_WARNINGS})
    set_target_properties(${producer} PROPERTIES AUTOMOC OFF)
    target_precompile_headers(${producer} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${producer})
endfunction()

# Unity builds: a library's or test program's sources compile in batches, each batch one
# translation unit, so the Qt and standard headers are parsed once per batch instead of once per
# file. The batch files
# include the sources by their path from the source root (not CMake's absolute paths), so that
# every checkout of the tree writes the same batch files and ccache shares their objects.
# A source that cannot share a unit (names of its own file scope that another source of the
# target also defines) is listed in cmake/unityalone.cmake, or carries SKIP_UNITY_BUILD_INCLUSION,
# and compiles alone.
option(DZ_UNITY "Compile the libraries and tests in batches of sources (unity build)" ON)
set(DZ_UNITY_BATCH 16 CACHE STRING "Sources per unity batch")
include(${CMAKE_CURRENT_LIST_DIR}/unityalone.cmake)
if(DZ_UNITY)
  add_custom_target(dz_unity_off)
endif()

function(dz_unity target)
  get_target_property(sources ${target} SOURCES)
  set(batched)
  set(batched_sources)
  foreach(source IN LISTS sources)
    get_filename_component(path ${source} ABSOLUTE)
    get_source_file_property(skip ${source} SKIP_UNITY_BUILD_INCLUSION)
    get_source_file_property(generated ${source} GENERATED)
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${path} in_build)
    if(NOT path MATCHES "\\.cpp$" OR skip OR generated OR in_build)
      continue()
    endif()
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${path})
    if(relative IN_LIST DZ_UNITY_ALONE)
      continue()
    endif()
    set(alone FALSE)
    foreach(pattern IN LISTS DZ_UNITY_ALONE_MATCHING)
      if(relative MATCHES "${pattern}")
        set(alone TRUE)
      endif()
    endforeach()
    if(NOT alone)
      list(APPEND batched ${relative})
      list(APPEND batched_sources ${source})
    endif()
  endforeach()
  # As many units as the batch size asks, the sources shared out evenly among them.
  list(LENGTH batched count)
  if(count EQUAL 0)
    return()
  endif()
  math(EXPR units "(${count} + ${DZ_UNITY_BATCH} - 1) / ${DZ_UNITY_BATCH}")
  set(files)
  foreach(unit RANGE 1 ${units})
    math(EXPR first "(${unit} - 1) * ${count} / ${units}")
    math(EXPR length "${unit} * ${count} / ${units} - ${first}")
    list(SUBLIST batched ${first} ${length} members)
    set(content)
    foreach(member IN LISTS members)
      string(APPEND content "#include \"${member}\"\n")
    endforeach()
    set(file ${CMAKE_CURRENT_BINARY_DIR}/unity/${target}_${unit}.cpp)
    file(CONFIGURE OUTPUT ${file} CONTENT "${content}" @ONLY)
    list(APPEND files ${file})
  endforeach()
  list(REMOVE_ITEM sources ${batched_sources})
  set_property(TARGET ${target} PROPERTY SOURCES ${sources} ${files})

  # The same sources one by one, unoptimised, in a target of their own outside the default
  # build: what the unity units hide (a source that leans on another's includes or names)
  # shows there. CI builds dz_unity_off once after the tests.
  add_library(${target}_alone OBJECT EXCLUDE_FROM_ALL ${batched_sources})
  get_target_property(deps ${target} LINK_LIBRARIES)
  if(deps)
    target_link_libraries(${target}_alone PRIVATE ${deps})
  endif()
  target_include_directories(${target}_alone PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
  target_compile_definitions(${target}_alone PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
  target_compile_options(${target}_alone PRIVATE $<TARGET_PROPERTY:${target},COMPILE_OPTIONS> -O0)
  # Test programs read GoogleTest's header in theirs; benchmarks do not.
  if(dz_testsupport IN_LIST deps)
    dz_pch(${target}_alone alonetest)
  else()
    dz_pch(${target}_alone alone)
  endif()
  set_target_properties(${target}_alone PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  add_dependencies(dz_unity_off ${target}_alone)
endfunction()

# dz_library(<target> SOURCES ... [DEPS ...])
#   Library of one folder; its headers are included as "folder/file.h" from the source root.
function(dz_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
  target_compile_options(${target} PRIVATE ${DZ_WARNINGS})
  dz_pch(${target} library)
  if(DZ_UNITY)
    # At the end of the directory, so that its SKIP_UNITY_BUILD_INCLUSION marks count (the
    # target's name is expanded now: a deferred call would expand it when it runs).
    cmake_language(EVAL CODE "cmake_language(DEFER CALL dz_unity [[${target}]])")
  endif()
endfunction()

# dz_test(<target> SOURCES ... [DEPS ...])
#   Test program of one folder; every TEST becomes a CTest test, run headless.
function(dz_test target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE dz_testsupport ${ARG_DEPS})
  target_compile_options(${target} PRIVATE ${DZ_WARNINGS})
  dz_pch(${target} test)
  if(DZ_UNITY)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL dz_unity [[${target}]])")
  endif()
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
  # Programs like the tests, without GoogleTest: a precompiled header of their own, and batches
  # (which name their sources from the source root).
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  dz_pch(${target} bench)
  if(DZ_UNITY)
    cmake_language(EVAL CODE "cmake_language(DEFER CALL dz_unity [[${target}]])")
  endif()
endfunction()
