# One static library per source folder; sources are picked up by folder so that
# adding a file needs no edit here. Include paths start at src/.

set(ZUK_SRC_ROOT ${CMAKE_SOURCE_DIR}/src)

# zuk_add_library(<folder> [DEPS <libs>...])
function(zuk_add_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${ZUK_SRC_ROOT}/${folder}/*.cpp ${ZUK_SRC_ROOT}/${folder}/*.h)
  add_library(${folder} STATIC ${sources})
  target_include_directories(${folder} PUBLIC ${ZUK_SRC_ROOT})
  # A whole-linked library is not passed on as a link dependency: CMake would
  # name it a second time, plainly (which it refuses) or whole (which duplicates
  # every symbol). zuk_link_kernel links it whole into each executable instead.
  foreach(dep ${ARG_DEPS})
    if(NOT dep IN_LIST ZUK_WHOLE_LIBRARIES)
      target_link_libraries(${folder} PUBLIC ${dep})
    endif()
  endforeach()
  if(ZUK_UNITY_BUILD)
    set_target_properties(${folder} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  endif()
endfunction()

# Libraries whose objects register themselves from static initialisers; a final
# link takes them whole so that the linker keeps those registrations.
set(ZUK_WHOLE_LIBRARIES zuk_env kfc_model zuk_list CACHE INTERNAL "")

# zuk_link_kernel(<target> <libs>...): links an executable against kernel
# libraries, taking the self-registering ones whole.
function(zuk_link_kernel target)
  set(plain "")
  foreach(lib ${ARGN})
    if(lib IN_LIST ZUK_WHOLE_LIBRARIES)
      target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    else()
      list(APPEND plain ${lib})
    endif()
  endforeach()
  # The kernel libraries call each other both ways (the error-report call and the
  # utilities that use it), so the linker rescans them as one group.
  if(plain)
    list(JOIN plain "," grouped)
    target_link_libraries(${target} PRIVATE "$<LINK_GROUP:RESCAN,${grouped}>")
  endif()
endfunction()

# zuk_test_pch(): GoogleTest precompiled once for every test program; parsing it
# took a good part of each test file's compile. Same options as the tests, or
# the compiler would refuse the shared copy.
function(zuk_test_pch)
  if(TARGET zuk_test_pch)
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/zuk_test_pch.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Carries the shared precompiled GoogleTest header.\n")
  add_library(zuk_test_pch OBJECT ${source})
  target_link_libraries(zuk_test_pch PRIVATE OpenMP::OpenMP_CXX Boost::boost GTest::gtest)
  target_precompile_headers(zuk_test_pch PRIVATE <gtest/gtest.h>)
endfunction()

# zuk_add_test(<folder> <libs>...): one GoogleTest program per tested folder.
function(zuk_add_test folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target test_${folder})
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  zuk_test_pch()
  target_precompile_headers(${target} REUSE_FROM zuk_test_pch)
  if(ZUK_UNITY_BUILD)
    # Each test file parses the GoogleTest headers; merging them saves most of that.
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  zuk_link_kernel(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE GTest::gtest GTest::gtest_main GTest::gmock)
  if(ZUK_SANITIZE)
    # A sanitized process takes most of a second to start, far longer than a
    # test: the sanitizer run starts each program once for all its tests.
    add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(${target} PROPERTIES ENVIRONMENT "ZUK_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
  else()
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
                         WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                         PROPERTIES ENVIRONMENT "ZUK_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/data")
  endif()
endfunction()

# zuk_add_benchmark(<folder> <libs>...): one Google Benchmark program per folder.
function(zuk_add_benchmark folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target bench_${folder})
  add_executable(${target} ${sources})
  zuk_link_kernel(${target} ${ARGN})
  target_link_libraries(${target} PRIVATE benchmark::benchmark benchmark::benchmark_main)
endfunction()

# zuk_add_header_check(): target header_check compiles every header under src/
# alone (twice, for the include guard) so that a header leaning on what its
# includer happened to include first fails here rather than in a later file.
# Unity merging would hide exactly that, so this target never merges.
function(zuk_add_header_check)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${ZUK_SRC_ROOT} ${ZUK_SRC_ROOT}/*.h)
  set(sources "")
  foreach(header ${headers})
    set(source ${CMAKE_BINARY_DIR}/header_check/${header}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n#include \"${header}\"\n")
    list(APPEND sources ${source})
  endforeach()
  add_library(header_check OBJECT EXCLUDE_FROM_ALL ${sources})
  # Only the headers' own text is checked: no optimisation, no debug information.
  target_compile_options(header_check PRIVATE -O0 -g0)
  set_target_properties(header_check PROPERTIES UNITY_BUILD OFF)
  # For the libraries' include paths and options only; nothing is linked.
  target_link_libraries(header_check PRIVATE ${ZUK_KERNEL_LIBRARIES})
endfunction()
