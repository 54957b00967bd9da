# Helpers shared by every subsystem folder.
#
#   vyr_add_library(<name> [DEPS <targets>...] [PRIVATE_DEPS <targets>...])
#     A static library of every .cpp/.c below the calling folder, leaving out
#     tests/, benchmarks/, fuzz/ and tools/ folders and sub-folders with a CMakeLists.txt
#     of their own. Headers are reached from the
#     repository root: #include "<folder>/<sub>/<file>.h".
#
#   vyr_add_tests(<library> [LIBS <targets>...])
#     One GoogleTest executable, <library>_tests, of every .cpp in a tests/ folder
#     below the calling folder; each test is registered with CTest. VYR_TESTDATA_DIR is the calling
#     folder's source path: a test loads its real files from a testdata/ folder below it
#     (VYR_TESTDATA_DIR "/testdata/..." or VYR_TESTDATA_DIR "/<sub>/tests/testdata/...").
#
#   vyr_add_benchmarks(<library> [LIBS <targets>...])
#     One Google Benchmark executable, <library>_benchmarks, of every .cpp in a
#     benchmarks/ folder below the calling folder; built, never run by CTest.
#
#   vyr_add_fuzzers(<library>)
#     With VYR_FUZZ (clang), one libFuzzer program fuzz_<file name> of every .cpp in a
#     fuzz/ folder below the calling folder, linked with <library>.

set(VYR_WARNINGS -Wall -Wextra)

# Every .cpp/.c below `dir`, leaving out sub-folders that declare a library of their own (they hold a
# CMakeLists.txt), so a folder nested in another one (runtime/codecs/format/ in runtime/codecs/) is
# compiled once, into its own target.
function(_vyr_glob out dir)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.c")
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS "${dir}/*/CMakeLists.txt")
  foreach(list_file IN LISTS nested)
    get_filename_component(sub "${list_file}" DIRECTORY)
    list(FILTER files EXCLUDE REGEX "^${sub}/")
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(vyr_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
  _vyr_glob(all "${CMAKE_CURRENT_SOURCE_DIR}")
  list(FILTER all EXCLUDE REGEX "/(tests|benchmarks|fuzz|tools|testdata)/")
  if(NOT all)
    # A folder without code yet: an interface target keeps its dependants linking.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(${name} STATIC ${all})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_compile_options(${name} PRIVATE ${VYR_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

function(vyr_add_tests lib)
  if(NOT VYR_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  _vyr_glob(all "${CMAKE_CURRENT_SOURCE_DIR}")
  list(FILTER all INCLUDE REGEX "/tests/")
  if(NOT all)
    return()
  endif()
  add_executable(${lib}_tests ${all})
  target_compile_options(${lib}_tests PRIVATE ${VYR_WARNINGS})
  target_compile_definitions(${lib}_tests PRIVATE
    VYR_TESTDATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${lib}_tests PRIVATE ${lib} ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${lib}_tests DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" PROPERTIES TIMEOUT 300)
endfunction()

function(vyr_add_benchmarks lib)
  if(NOT VYR_BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  _vyr_glob(all "${CMAKE_CURRENT_SOURCE_DIR}")
  list(FILTER all INCLUDE REGEX "/benchmarks/")
  if(NOT all)
    return()
  endif()
  add_executable(${lib}_benchmarks ${all})
  target_compile_options(${lib}_benchmarks PRIVATE ${VYR_WARNINGS})
  target_link_libraries(${lib}_benchmarks PRIVATE ${lib} ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# Writes <build>/vyr-targets.txt, one line per target of the suite, for scripts/check-includes.py:
#   name <TAB> type <TAB> source folder <TAB> sources (;-separated) <TAB> direct dependencies (;-separated)
# The dependencies are the target's own link list (public and private), as the CMake files state them.
# Called once, at the end of the top-level CMakeLists.txt.
function(vyr_write_target_list)
  set(lines "")
  set(folders "${PROJECT_SOURCE_DIR}")
  while(folders)
    list(POP_FRONT folders folder)
    get_property(children DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${children})
    get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type STREQUAL "UTILITY")
        continue()
      endif()
      get_target_property(source_dir ${target} SOURCE_DIR)
      get_target_property(sources ${target} SOURCES)
      if(type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(deps ${target} INTERFACE_LINK_LIBRARIES)
      else()
        get_target_property(deps ${target} LINK_LIBRARIES)
      endif()
      if(NOT sources)
        set(sources "")
      endif()
      if(NOT deps)
        set(deps "")
      endif()
      string(APPEND lines "${target}\t${type}\t${source_dir}\t${sources}\t${deps}\n")
    endforeach()
  endwhile()
  file(WRITE "${CMAKE_BINARY_DIR}/vyr-targets.txt" "${lines}")
endfunction()

function(vyr_add_fuzzers lib)
  if(NOT VYR_FUZZ)
    return()
  endif()
  file(GLOB_RECURSE fuzz_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/fuzz/*.cpp")
  foreach(src IN LISTS fuzz_sources)
    get_filename_component(harness "${src}" NAME_WE)
    add_executable(fuzz_${harness} "${src}")
    target_compile_options(fuzz_${harness} PRIVATE ${VYR_WARNINGS})
    target_link_libraries(fuzz_${harness} PRIVATE ${lib})
    target_link_options(fuzz_${harness} PRIVATE -fsanitize=fuzzer,address,undefined)
  endforeach()
endfunction()
