# Shared build helpers.

# The project's own libraries are shared in the build tree, so that each test links in a moment
# and stays small; the tests find them through the build tree's RPATH. Their sources compile once,
# into object libraries (NAME_obj); the program takes those objects in directly, so at start it
# loads none of our libraries and binds none of their symbols (see qelvo_chuong_trinh).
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

# qelvo_library(NAME SOURCES... [LIBS ...]): NAME_obj holds the compiled sources, NAME the
# library made of them (shared or static); LIBS that are our libraries are linked as NAME is,
# the others (Qt, system) as they are.
function(qelvo_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  set(ours)
  set(others)
  set(ours_obj)
  # The objects under a library come before its own, as a shared library's dependencies load
  # first: static constructors then run in the same order in both kinds of executable.
  set(closure)
  foreach(lib IN LISTS A_LIBS)
    if(TARGET ${lib}_obj)
      list(APPEND ours ${lib})
      list(APPEND ours_obj ${lib}_obj)
      get_property(below GLOBAL PROPERTY QELVO_OBJ_${lib})
      list(APPEND closure ${below})
    else()
      list(APPEND others ${lib})
    endif()
  endforeach()
  list(APPEND closure ${name}_obj)
  list(REMOVE_DUPLICATES closure)
  set_property(GLOBAL PROPERTY QELVO_OBJ_${name} ${closure})

  add_library(${name}_obj OBJECT ${A_SOURCES})
  if(QELVO_UNITY_BATCH GREATER 0)
    set_target_properties(${name}_obj PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QELVO_UNITY_BATCH})
  endif()
  target_include_directories(${name}_obj PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  # Object libraries pass on only what compiling needs; their objects are never linked twice.
  target_link_libraries(${name}_obj PUBLIC ${ours_obj} ${others})
  target_compile_options(${name}_obj PRIVATE -Wall -Wextra -Wno-unused-parameter)

  if(QELVO_SHARED_LIBS)
    add_library(${name} SHARED $<TARGET_OBJECTS:${name}_obj>)
  else()
    add_library(${name} STATIC $<TARGET_OBJECTS:${name}_obj>)
  endif()
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF LINKER_LANGUAGE CXX)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ours} ${others})
endfunction()

# qelvo_chuong_trinh(NAME LIB SOURCES...): an executable made with the objects of LIB and of our
# libraries under it, as the program is shipped.
function(qelvo_chuong_trinh name lib)
  add_executable(${name} ${ARGN})
  get_property(objects GLOBAL PROPERTY QELVO_OBJ_${lib})
  target_link_libraries(${name} PRIVATE ${objects})
endfunction()

# The limits of a test on a loaded two-core machine: a whole ctest entry, and one test function
# (one row of its data) inside it, the lower one so that QtTest names the function that hung.
set(QELVO_TEST_TIMEOUT 1200)
set(QELVO_TEST_FUNCTION_TIMEOUT_MS 900000)

# qelvo_test(NAME SOURCES... [LIBS ...] [MATCHING regex]): a QtTest executable registered with
# ctest; with MATCHING its entry runs only the test functions whose names match (the others run
# in entries of qelvo_test_part).
function(qelvo_test name)
  cmake_parse_arguments(A "" "MATCHING" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE qelvo_testsupport Qt5::Test ${A_LIBS})
  target_compile_options(${name} PRIVATE -Wall -Wno-unused-parameter)
  qelvo_test_part(${name} ${name} MATCHING "${A_MATCHING}")
endfunction()

# qelvo_test_part(NAME EXECUTABLE [MATCHING regex] [FUNCTIONS ...] [ENV ...]): a ctest entry that
# runs the test functions of a QtTest executable whose names match the regular expression (through
# QELVO_TEST_FUNCTIONS, so that a new function runs where its name falls), or those named, or
# all; with more environment when given. SCREEN WxH runs it on an X server of its own of that size
# (Xvfb, tests/support/manhinhrieng.sh) instead of the offscreen platform; WM name starts that
# window manager on it first, and names it to the test in QELVO_TEST_WM.
function(qelvo_test_part name exe)
  cmake_parse_arguments(A "" "MATCHING;SCREEN;WM" "FUNCTIONS;ENV" ${ARGN})
  if(A_SCREEN)
    if(NOT A_WM)
      set(A_WM "-")
    endif()
    add_test(NAME ${name} COMMAND bash ${CMAKE_SOURCE_DIR}/tests/support/manhinhrieng.sh ${A_SCREEN} ${A_WM}
             $<TARGET_FILE:${exe}> ${A_FUNCTIONS})
    set(env "QT_QPA_PLATFORM=xcb")
    if(NOT A_WM STREQUAL "-")
      list(APPEND env "QELVO_TEST_WM=${A_WM}")
    endif()
  else()
    add_test(NAME ${name} COMMAND ${exe} ${A_FUNCTIONS})
    set(env "QT_QPA_PLATFORM=offscreen")
  endif()
  list(APPEND env "QELVO_DB_SOURCE_DIR=${QELVO_DB_SOURCE_DIR};QTEST_FUNCTION_TIMEOUT=${QELVO_TEST_FUNCTION_TIMEOUT_MS}")
  if(A_MATCHING)
    list(APPEND env "QELVO_TEST_FUNCTIONS=${A_MATCHING}")
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env};${A_ENV}" TIMEOUT ${QELVO_TEST_TIMEOUT})
endfunction()
