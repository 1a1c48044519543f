# Shared build helpers.

# The project's own libraries are shared in the build tree, so that the program and each test
# link in a moment and stay small; the executables find them through the build tree's RPATH.
option(QELVO_SHARED_LIBS "Build the project's libraries as shared libraries" ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)

# Line tables are enough for a backtrace with file and line; full debug information made every
# object and executable several times larger and the build mostly a matter of writing it.
set(QELVO_DEBUG_INFO "-g1" CACHE STRING "Debug-information flag of the RelWithDebInfo build")
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O2 ${QELVO_DEBUG_INFO} -DNDEBUG")

# The sources of a library compile a batch at a time, so the Qt headers are read once per
# batch rather than once per file (this replaced a precompiled header, which every file had
# to load whole). Helpers private to a file must not share a name with another file's of the
# same library; files that cannot avoid it are marked SKIP_UNITY_BUILD_INCLUSION.
set(QELVO_UNITY_BATCH 8 CACHE STRING "Sources per unity batch of a library (0: no unity build)")

# A library's generated files (moc, uic) need no other library built first; without this
# every library waited for the ones it links, and the build ran one library at a time.
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)

# qelvo_library(NAME SOURCES... [LIBS ...])
function(qelvo_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  if(QELVO_SHARED_LIBS)
    add_library(${name} SHARED ${A_SOURCES})
  else()
    add_library(${name} STATIC ${A_SOURCES})
  endif()
  if(QELVO_UNITY_BATCH GREATER 0)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QELVO_UNITY_BATCH})
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  target_compile_options(${name} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# qelvo_test(NAME SOURCES... [LIBS ...]): a QtTest executable registered with ctest.
function(qelvo_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE qelvo_testsupport Qt5::Test ${A_LIBS})
  target_compile_options(${name} PRIVATE -Wall -Wno-unused-parameter)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QELVO_DB_SOURCE_DIR=${QELVO_DB_SOURCE_DIR}"
    TIMEOUT 600)
endfunction()
