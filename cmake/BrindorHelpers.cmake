# brindor_library(name folder-relative-sources... [DEPS targets...])
# Declares a static library from every .cpp in the calling folder; the include root is src/.
function(brindor_library name)
    cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(sources)
        add_library(${name} STATIC ${sources})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS} brindor_warnings)
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# brindor_test(name [TEST_PREFIX prefix] [REALTIME | REALTIME_TESTS filter] DEPS targets...): one
# GoogleTest program from every .cpp in the calling folder. TEST_PREFIX goes in front of every
# test's CTest name (so that `ctest -R prefix` selects the folder's tests). Tests that wait on
# real time (all of the program's with REALTIME, those the GoogleTest filter names with
# REALTIME_TESTS) carry the CTest label `realtime`: `ctest -L realtime` runs them alone,
# `ctest -LE realtime` the rest.
function(brindor_test name)
    cmake_parse_arguments(ARG "REALTIME" "TEST_PREFIX;REALTIME_TESTS" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        message(STATUS "${name}: no test sources yet")
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock brindor_warnings)
    set(prefix)
    if(ARG_TEST_PREFIX)
        set(prefix TEST_PREFIX ${ARG_TEST_PREFIX})
    endif()
    if(ARG_REALTIME)
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 ${prefix} PROPERTIES LABELS realtime)
    elseif(ARG_REALTIME_TESTS)
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 ${prefix}
            TEST_FILTER "-${ARG_REALTIME_TESTS}")
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 ${prefix}
            TEST_FILTER "${ARG_REALTIME_TESTS}" PROPERTIES LABELS realtime)
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 ${prefix})
    endif()
endfunction()

# Adds every subfolder that has its own CMakeLists.txt.
macro(brindor_add_subfolders)
    file(GLOB _children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT _children)
    foreach(_child ${_children})
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${_child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${_child}/CMakeLists.txt)
            add_subdirectory(${_child})
        endif()
    endforeach()
endmacro()

# brindor_bench(name DEPS targets...): one Google Benchmark program from every .cpp in the calling folder.
function(brindor_bench name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        message(STATUS "${name}: no benchmark sources yet")
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark brindor_warnings)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()
