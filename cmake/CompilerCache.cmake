# Builds every tree through ccache when it is installed (scripts/bootstrap installs it). The cache
# lives in the user's cache directory, outside the checkout, so a clean clone on the same machine
# reuses what an earlier build compiled: paths are hashed relative to the checkout and the build
# directory is left out of the hash, so two checkouts of the same sources share their entries.
find_program(HR_CCACHE ccache)
if(HR_CCACHE)
  set(HR_CCACHE_MAXSIZE "8G" CACHE STRING "Upper bound of the compiler cache")
  set(launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=true
               CCACHE_MAXSIZE=${HR_CCACHE_MAXSIZE} ${HR_CCACHE})
  set(CMAKE_C_COMPILER_LAUNCHER ${launcher})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher})
endif()
