# Shared build helpers.

# qelvo_library(NAME SOURCES... [LIBS ...])
function(qelvo_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  target_precompile_headers(${name} PRIVATE <QtCore> <QtGui> <QtWidgets> <QtSql>)
endfunction()

# qelvo_test(NAME SOURCES... [LIBS ...]): a QtTest executable registered with ctest.
function(qelvo_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE qelvo_testsupport Qt5::Test ${A_LIBS})
  target_compile_options(${name} PRIVATE -Wall -Wno-unused-parameter)
  target_precompile_headers(${name} REUSE_FROM qelvo_testsupport)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QELVO_DB_SOURCE_DIR=${QELVO_DB_SOURCE_DIR}"
    TIMEOUT 600)
endfunction()
