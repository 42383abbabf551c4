# One static library per source folder; sources are picked up by folder so that
# adding a file needs no edit here. Include paths start at src/.

set(ZUK_SRC_ROOT ${CMAKE_SOURCE_DIR}/src)

# Libraries whose objects register themselves from static initialisers; a final
# link takes them whole so that the linker keeps those registrations.
set(ZUK_WHOLE_LIBRARIES zuk_startup kfc_model zuk_list zuk_env zuk_check zuk_cleaner CACHE INTERNAL "")

# zuk_add_library(<folder> [DEPS <libs>...])
function(zuk_add_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${ZUK_SRC_ROOT}/${folder}/*.cpp ${ZUK_SRC_ROOT}/${folder}/*.h)
  add_library(${folder} STATIC ${sources})
  target_include_directories(${folder} PUBLIC ${ZUK_SRC_ROOT})
  # A whole-linked library is not passed on as a link dependency: CMake would
  # name it a second time, plainly (which it refuses) or whole (which duplicates
  # every symbol). Its own dependencies are passed on in its place, and
  # zuk_link_kernel links it whole into each executable that needs it.
  set(plain "")
  foreach(dep ${ARG_DEPS})
    if(dep IN_LIST ZUK_WHOLE_LIBRARIES)
      get_property(dep_plain GLOBAL PROPERTY ZUK_PLAIN_DEPS_${dep})
      list(APPEND plain ${dep_plain})
    else()
      list(APPEND plain ${dep})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES plain)
  set_property(GLOBAL PROPERTY ZUK_DEPS_${folder} ${ARG_DEPS})
  set_property(GLOBAL PROPERTY ZUK_PLAIN_DEPS_${folder} ${plain})
  if(plain)
    target_link_libraries(${folder} PUBLIC ${plain})
  endif()
  if(ZUK_UNITY_BUILD)
    set_target_properties(${folder} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  endif()
endfunction()

# zuk_link_kernel(<target> <libs>...): links an executable against the kernel
# libraries it uses. The whole-linked ones among them and below them come first,
# taken whole; the plain ones bring their own dependencies after them. Every
# kernel program takes the start-up hook, which nothing calls by name.
function(zuk_link_kernel target)
  set(seen "")
  set(queue zuk_startup ${ARGN})
  while(queue)
    list(POP_FRONT queue lib)
    if(lib IN_LIST seen OR NOT lib IN_LIST ZUK_KERNEL_LIBRARIES)
      continue()
    endif()
    list(APPEND seen ${lib})
    get_property(deps GLOBAL PROPERTY ZUK_DEPS_${lib})
    list(APPEND queue ${deps})
  endwhile()
  set(whole "")
  set(plain "")
  foreach(lib ${ZUK_KERNEL_LIBRARIES})
    if(NOT lib IN_LIST seen)
      continue()
    endif()
    if(lib IN_LIST ZUK_WHOLE_LIBRARIES)
      list(PREPEND whole "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
    elseif(lib IN_LIST ARGN)
      list(PREPEND plain ${lib})
    endif()
  endforeach()
  target_link_libraries(${target} PRIVATE ${whole} ${plain})
  zuk_place_xml_module(${target})
endfunction()

# zuk_place_xml_module(<target>): the kernel loads its XML module from the
# program's own folder, so every folder holding a kernel program gets a copy.
function(zuk_place_xml_module target)
  if(NOT TARGET zuk_xml)
    return()
  endif()
  set(dir ${CMAKE_CURRENT_BINARY_DIR})
  string(MAKE_C_IDENTIFIER "zuk_xml_copy_${dir}" copy_target)
  if(NOT TARGET ${copy_target})
    get_target_property(module_dir zuk_xml LIBRARY_OUTPUT_DIRECTORY)
    if(dir STREQUAL module_dir)
      add_custom_target(${copy_target} DEPENDS zuk_xml)
    else()
      add_custom_command(OUTPUT ${dir}/libzuk_xml.so
                         COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:zuk_xml> ${dir}/libzuk_xml.so
                         DEPENDS zuk_xml $<TARGET_FILE:zuk_xml>)
      add_custom_target(${copy_target} DEPENDS ${dir}/libzuk_xml.so)
    endif()
  endif()
  add_dependencies(${target} ${copy_target})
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
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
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
