# Helpers shared by every folder's CMakeLists.

# gravelorn_test(<name> SOURCES ... LIBS ...): one GoogleTest executable, its cases
# registered with ctest under the test folder's label.
function(gravelorn_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE
    GRAVELORN_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures"
    GRAVELORN_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    GRAVELORN_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      ENVIRONMENT_MODIFICATION "SDL_AUDIODRIVER=set:dummy")
endfunction()

# gravelorn_bench(<name> SOURCES ... LIBS ...): one Google Benchmark executable.
function(gravelorn_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# gravelorn_registering_library(<name> SOURCES ...): a static library whose every object
# file reaches every program that links <name>, even one that nothing there refers to.
# Serialisable classes register themselves from static initialisers; a plain static
# library would let the linker drop the unreferenced ones with their registration, and
# the program could then not read them back. The archive is <name>_archive; <name> is
# what everyone links, and it carries the archive whole.
function(gravelorn_registering_library name)
  cmake_parse_arguments(L "" "" "SOURCES" ${ARGN})
  add_library(${name}_archive STATIC ${L_SOURCES})
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}_archive>")
endfunction()
