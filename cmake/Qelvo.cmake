# Shared build helpers.

# One precompiled header of the Qt headers, built once and reused by every library and test:
# a header per library made each one wait for its own before compiling anything.
# Its users keep compatible flags (same standard, build type and Qt defines it relies on).
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/qelvo_pch.cpp
     CONTENT "// Only here to build the shared precompiled header.\n")
add_library(qelvo_pch STATIC ${CMAKE_BINARY_DIR}/qelvo_pch.cpp)
target_link_libraries(qelvo_pch PRIVATE Qt5::Widgets Qt5::Sql)
target_compile_options(qelvo_pch PRIVATE -Wall -Wextra -Wno-unused-parameter)
target_precompile_headers(qelvo_pch PRIVATE <QtCore> <QtGui> <QtWidgets> <QtSql>)

# A library's generated files (moc, uic) need no other library built first; without this
# every library waited for the ones it links, and the build ran one library at a time.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

# qelvo_library(NAME SOURCES... [LIBS ...])
function(qelvo_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  # -Winvalid-pch: a header that cannot be reused says so instead of silently compiling slowly.
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter -Winvalid-pch)
  target_precompile_headers(${name} REUSE_FROM qelvo_pch)
endfunction()

# qelvo_test(NAME SOURCES... [LIBS ...]): a QtTest executable registered with ctest.
function(qelvo_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE qelvo_testsupport Qt5::Test ${A_LIBS})
  target_compile_options(${name} PRIVATE -Wall -Wno-unused-parameter -Winvalid-pch)
  target_precompile_headers(${name} REUSE_FROM qelvo_pch)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QELVO_DB_SOURCE_DIR=${QELVO_DB_SOURCE_DIR}"
    TIMEOUT 600)
endfunction()
