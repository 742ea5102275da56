# What the build makes for the games to load lies here, as it does beside an installed bin folder.
set(TILEWRIGHT_SHARE_DIR "${PROJECT_BINARY_DIR}/share/tilewright")
set(TILEWRIGHT_BAKED_DIR "${TILEWRIGHT_SHARE_DIR}/baked")
file(MAKE_DIRECTORY "${TILEWRIGHT_BAKED_DIR}")
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/content" "${TILEWRIGHT_SHARE_DIR}/content" SYMBOLIC)

# tilewright_library(NAME [HERE] [FOLDERS dir...] [PUBLIC target...] [PRIVATE target...])
#
# A static library of the sources directly in this folder (HERE) and anywhere below FOLDERS, but for main.cpp.
function(tilewright_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "HERE" "" "FOLDERS;PUBLIC;PRIVATE")
    set(sources "")
    if(ARG_HERE)
        file(GLOB sources CONFIGURE_DEPENDS "*.cpp" "*.h")
    endif()
    foreach(folder IN LISTS ARG_FOLDERS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
        list(APPEND sources ${found})
    endforeach()

    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")

    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# tilewright_tests(FOLDER target...)
#
# One test program of all sources below tests/FOLDER.
function(tilewright_tests folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    string(REPLACE "/" "_" name "${folder}_tests")
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE tw_test_support GTest::gmock GTest::gtest_main ${ARGN})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
