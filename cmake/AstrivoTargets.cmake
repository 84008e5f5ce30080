# Helpers shared by every folder: one static library per source folder, one
# test program per test folder, the same warnings everywhere.

function(astrivo_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(ASTRIVO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# astrivo_library(<name> [DEPS <targets>...])
# Builds src/<name>/*.cpp into the static library astrivo_<name>; a folder of
# headers only becomes an interface library.
function(astrivo_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(sources)
    add_library(astrivo_${name} STATIC ${sources})
    target_include_directories(astrivo_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(astrivo_${name} PUBLIC ${ARG_DEPS})
    astrivo_warnings(astrivo_${name})
  else()
    add_library(astrivo_${name} INTERFACE)
    target_include_directories(astrivo_${name} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(astrivo_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# astrivo_test_folder(<folder> LIBS <targets>...)
# Builds tests/<folder>/*.cpp into the GoogleTest program test_<folder>.
# Tests find fixtures through ASTRIVO_TEST_DATADIR and the shipped files
# through ASTRIVO_DATADIR; each runs with HOME pointed at a scratch folder.
# The program takes its C library locale from the environment, as the Qt
# program does.
function(astrivo_test_folder folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(test_${folder} ${sources} "${CMAKE_CURRENT_SOURCE_DIR}/support/environment_locale.cpp")
  target_link_libraries(test_${folder} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(test_${folder} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  target_compile_definitions(test_${folder} PRIVATE
    ASTRIVO_TEST_DATADIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    ASTRIVO_DATADIR="${PROJECT_SOURCE_DIR}/data"
    ASTRIVO_TEST_WORKDIR="${CMAKE_CURRENT_BINARY_DIR}/work_${folder}")
  astrivo_warnings(test_${folder})
  file(MAKE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/work_${folder}")
  # A value-parameterised test is named by its generator (or its index),
  # never by its printed value: a case's bytes hold addresses, and its name
  # would change with every build.
  gtest_discover_tests(test_${folder}
    NO_PRETTY_VALUES
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/work_${folder}"
    PROPERTIES ENVIRONMENT "HOME=${CMAKE_CURRENT_BINARY_DIR}/work_${folder};QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/work_${folder}"
    DISCOVERY_TIMEOUT 60)
endfunction()

# astrivo_decimal_comma_run(<folder> FILTER <gtest filter>)
# Runs the named suites of test_<folder> once more as one test under
# LC_ALL=de_DE.UTF-8, where the C library writes and reads a decimal comma:
# the numbers they check must come out the same. It has its own scratch
# folders, so it may run beside the first run.
function(astrivo_decimal_comma_run folder)
  cmake_parse_arguments(ARG "" "FILTER" "" ${ARGN})
  if(NOT TARGET test_${folder})
    return()
  endif()
  set(work "${CMAKE_CURRENT_BINARY_DIR}/work_${folder}_decimal_comma")
  file(MAKE_DIRECTORY "${work}")
  add_test(NAME ${folder}_decimal_comma COMMAND test_${folder} "--gtest_filter=${ARG_FILTER}"
           WORKING_DIRECTORY "${work}")
  set_tests_properties(${folder}_decimal_comma PROPERTIES ENVIRONMENT
    "LC_ALL=de_DE.UTF-8;HOME=${work};TMPDIR=${work};QT_QPA_PLATFORM=offscreen;XDG_CONFIG_HOME=${work}")
endfunction()
