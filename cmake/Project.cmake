# Shared compile settings and the helpers every CMakeLists.txt of the project uses.
add_library(hr_options INTERFACE)
target_compile_options(hr_options INTERFACE -Wall -Wextra -Wpedantic -Wno-unused-parameter)
target_include_directories(hr_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
if(HR_SANITIZE)
  target_compile_options(hr_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined)
  target_link_options(hr_options INTERFACE -fsanitize=address,undefined)
  # clang 14 cannot compile coroutines with the "function" check and fuzzing coverage together
  # ("Cannot represent a difference across sections"); the check matters least of the set.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(hr_options INTERFACE -fno-sanitize=function)
  endif()
endif()

# lld links the many test programs, each with the libraries' debug information, in a third of the
# time the default linker takes (scripts/bootstrap installs it).
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld HR_HAVE_LLD)
if(HR_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# hr_library(NAME LIBS...): a static library of every .cpp under the calling directory.
function(hr_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC hr_options ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE hr_options ${ARGN})
  endif()
endfunction()

# hr_test_suite(NAME LIBS...): one GoogleTest executable of every .cpp in the calling directory.
function(hr_test_suite name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    message(STATUS "${name}: no test sources yet")
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE hr_options GTest::gtest GTest::gtest_main GTest::gmock ${ARGN})
  # Full debug information is most of a test file's compile time in the optimised tree; line tables
  # keep its backtraces. The libraries under test keep theirs, and the sanitizer tree keeps all.
  if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
    target_compile_options(${name} PRIVATE -g1)
  endif()
  include(GoogleTest)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
                       PROPERTIES ENVIRONMENT "HR_SOURCE_DIR=${PROJECT_SOURCE_DIR};HR_BINARY_DIR=${PROJECT_BINARY_DIR}"
                       DISCOVERY_TIMEOUT 60)
endfunction()

# Adds every immediate subdirectory of the calling directory that has a CMakeLists.txt.
function(hr_add_subdirectories)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# hr_test_assets(NAME): a suite that reads the packed game data (testsupport::AssetsDir()) and may
# use the shared test support in tests/support.
function(hr_test_assets name)
  if(TARGET ${name})
    add_dependencies(${name} hr_assets)
    target_link_libraries(${name} PRIVATE hr_test_paths)
  endif()
endfunction()
