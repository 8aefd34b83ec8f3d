# zu_target_flags(TARGET): the compile and link flags every target of the project builds
# with, set on the target so that nothing leaks into a project that adds this one.
function(zu_target_flags target)
  # Single-precision arithmetic must give the same results on every machine.
  target_compile_options(${target} PRIVATE -ffp-contract=off -Wall -Wextra -Wno-unused-parameter
                         -Wno-missing-field-initializers)
  if(ZU_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                           -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(ZU_TSAN)
    target_compile_options(${target} PRIVATE -fsanitize=thread -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=thread)
  endif()
  if(ZU_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
    target_compile_definitions(${target} PRIVATE ZU_FUZZ_CELL_LIMIT=65536)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# zu_library_warnings(TARGET): the library's own sources build without warnings; with ZU_WERROR
# (./zu test) a warning fails the build.
function(zu_library_warnings target)
  if(ZU_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# zu_module(NAME DIR [PUBLIC DEPS...] [PRIVATE DEPS...]): a static library zu_NAME from every
# source below DIR. Sources are globbed so that adding a file needs no edit here. A dependency
# that names an earlier module links zu_<dep>; anything else is linked as given. PUBLIC
# dependencies are those the module's own headers include; the rest stay PRIVATE, so a module
# above sees only what it links itself or what a header it includes needs.
#
# Headers are included by their path below src/ ("chartbase/RBaseEnt.h"). Each module's
# include root holds only a link to its own folder, and a module sees the roots of the modules
# it links, so a header of a layer above does not resolve.
function(zu_module name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "PUBLIC;PRIVATE")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "zu_module(${name}): dependencies follow PUBLIC or PRIVATE: ${arg_UNPARSED_ARGUMENTS}")
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/${dir}/*.cpp ${PROJECT_SOURCE_DIR}/${dir}/*.c)
  if(NOT srcs)
    set(srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(zu_${name} STATIC ${srcs})
  zu_target_flags(zu_${name})
  zu_library_warnings(zu_${name})
  # ZU_BUILDING_LIBRARY: the public headers declare the platform calls by their Windows names.
  target_compile_definitions(zu_${name} PUBLIC ZU_BUILDING_LIBRARY)
  string(REGEX REPLACE "^src/" "" rel ${dir})
  set(root ${PROJECT_BINARY_DIR}/layers/${name})
  get_filename_component(parent ${root}/${rel} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${dir} ${root}/${rel} SYMBOLIC)
  target_include_directories(zu_${name} PUBLIC ${PROJECT_SOURCE_DIR}/include ${root})
  set(closure ${name})
  foreach(scope PUBLIC PRIVATE)
    foreach(dep ${arg_${scope}})
      if(TARGET zu_${dep})
        target_link_libraries(zu_${name} ${scope} zu_${dep})
        get_property(below GLOBAL PROPERTY ZU_CLOSURE_${dep})
        list(APPEND closure ${below})
      else()
        target_link_libraries(zu_${name} ${scope} ${dep})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES closure)
  set_property(GLOBAL PROPERTY ZU_CLOSURE_${name} ${closure})
endfunction()

# zu_link_module(TARGET MODULE): links TARGET with MODULE and every module below it that MODULE
# links, so that tests, benchmarks and fuzz targets may reach into any of them.
function(zu_link_module target module)
  get_property(closure GLOBAL PROPERTY ZU_CLOSURE_${module})
  foreach(m ${closure})
    target_link_libraries(${target} PRIVATE zu_${m})
  endforeach()
endfunction()

# zu_tests(MODULE [LINKED]): one GoogleTest executable test_MODULE from tests/MODULE/*.cpp,
# linked with zu_MODULE (or zu_LINKED when given).
function(zu_tests module)
  set(linked ${module})
  if(ARGC GREATER 1)
    set(linked ${ARGV1})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${module}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  if(NOT module STREQUAL "cups")
    list(APPEND srcs ${PROJECT_SOURCE_DIR}/tests/support/no_cups_server.cpp)
  endif()
  add_executable(test_${module} ${srcs})
  zu_target_flags(test_${module})
  zu_link_module(test_${module} ${linked})
  target_link_libraries(test_${module} PRIVATE GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(test_${module} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(test_${module} PRIVATE ZU_SOURCE_DIR="${PROJECT_SOURCE_DIR}" ZU_BINARY_DIR="${PROJECT_BINARY_DIR}")
  # A developer's DISPLAY never changes a result: the tests run headless. The display tests
  # start X servers of their own (label "display").
  # (Test discovery flattens lists, so each property holds one entry.)
  set(props ENVIRONMENT "ZU_TEST_TMP=${PROJECT_BINARY_DIR}/testtmp" ENVIRONMENT_MODIFICATION "ZU_DISPLAY=set:headless")
  if(module STREQUAL "display")
    # Real input through a server of their own: alone, so a loaded machine cannot reorder it.
    list(APPEND props LABELS display RUN_SERIAL TRUE)
  elseif(module STREQUAL "cups")
    # Each starts a CUPS server of its own, in a directory and on a socket of its own.
    list(APPEND props LABELS cups)
  endif()
  gtest_discover_tests(test_${module} DISCOVERY_TIMEOUT 120
                       WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
                       PROPERTIES ${props})
endfunction()
