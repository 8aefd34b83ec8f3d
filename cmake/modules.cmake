# zu_module(NAME DIR DEPS...): a static library zu_NAME from every source below DIR.
# Sources are globbed so that adding a file needs no edit here. A dependency that names
# an earlier module links zu_<dep>; anything else is linked as given.
function(zu_module name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
  if(NOT srcs)
    set(srcs ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(zu_${name} STATIC ${srcs})
  target_include_directories(zu_${name} PUBLIC ${CMAKE_SOURCE_DIR}/include ${CMAKE_SOURCE_DIR}/src)
  foreach(dep ${ARGN})
    if(TARGET zu_${dep})
      target_link_libraries(zu_${name} PUBLIC zu_${dep})
    else()
      target_link_libraries(zu_${name} PUBLIC ${dep})
    endif()
  endforeach()
endfunction()

# zu_tests(MODULE): one GoogleTest executable test_MODULE from tests/MODULE/*.cpp.
function(zu_tests module)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${module}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${module} ${srcs})
  target_link_libraries(test_${module} PRIVATE zu_${module} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(test_${module} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(test_${module} PRIVATE ZU_SOURCE_DIR="${CMAKE_SOURCE_DIR}" ZU_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(test_${module} DISCOVERY_TIMEOUT 120
                       WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                       PROPERTIES ENVIRONMENT "ZU_TEST_TMP=${CMAKE_BINARY_DIR}/testtmp")
endfunction()
