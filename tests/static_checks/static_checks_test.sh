#!/usr/bin/env bash
# Builds a small checkout (a unit and the header it includes, a CMake project built with Ninja)
# with the project's check scripts and settings, then runs the checks on it: an unformatted file is
# named with its fix; a use of a moved-from string in the header is found on the first run, again
# from the cache and in a second clone at another path; and a header the build has not seen yet is
# checked, not answered from a stale entry.
set -u
source_root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HR_TIDY_CACHE=$work/cache JOBS=2
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

use_after_move() {
  cat <<'CPP'
#pragma once

#include <string>
#include <utility>
#include <vector>

inline std::vector<std::string> Twice(std::string name) {
    std::vector<std::string> names;
    names.push_back(std::move(name));
    names.push_back(name);
    return names;
}
CPP
}

checkout() {
  local root=$1
  mkdir -p "$root/scripts" "$root/src"
  cp "$source_root/scripts/check-format" "$source_root/scripts/check-tidy" "$root/scripts/"
  cp "$source_root/.clang-format" "$source_root/.clang-tidy" "$root/"
  use_after_move >"$root/src/Names.h"
  printf '#include "Names.h"\n\nint Count() {\n    return static_cast<int>(Twice("a").size());\n}\n' \
    >"$root/src/Names.cpp"
  cat >"$root/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.20)
project(fixture CXX)
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
add_library(names OBJECT src/Names.cpp)
CMAKE
  git -C "$root" init -q && git -C "$root" add . && git -C "$root" -c user.name=t -c user.email=t@t commit -qm fixture
  build "$root"
}

build() {
  { cmake -G Ninja -S "$1" -B "$1/build" && cmake --build "$1/build"; } >"$work/build.log" 2>&1 ||
    fail "the fixture did not build: $(cat "$work/build.log")"
}

# run NAME ROOT: runs the named check in ROOT and keeps its exit code and output.
run() {
  "$2/scripts/$1" "$2/build" >"$work/out" 2>&1
  code=$?
}

expect_output() {
  grep -qF -- "$1" "$work/out" || fail "$2: expected \"$1\" in: $(cat "$work/out")"
}

first=$work/first
checkout "$first"

run check-format "$first"
[ $code -eq 0 ] || fail "a formatted checkout failed the format check: $(cat "$work/out")"
printf 'int  Loose ( ) { return 1; }\n' >>"$first/src/Names.cpp"
run check-format "$first"
[ $code -eq 1 ] || fail "an unformatted file passed the format check (exit $code)"
expect_output "  src/Names.cpp" "the format check"
expect_output "clang-format -i src/Names.cpp" "the format check"
git -C "$first" checkout -q -- src/Names.cpp

finding="src/Names.h:10:21: error: 'name' used after it was moved [bugprone-use-after-move"
run check-tidy "$first"
[ $code -eq 1 ] || fail "a use after move passed clang-tidy (exit $code)"
expect_output "$first/$finding" "the first run"
expect_output "(0 from the cache, 1 checked)" "the first run"

run check-tidy "$first"
[ $code -eq 1 ] || fail "the cached run lost the header's finding (exit $code)"
expect_output "$first/$finding" "the cached run"
expect_output "(1 from the cache, 0 checked)" "the cached run"

second=$work/second
checkout "$second"
run check-tidy "$second"
[ $code -eq 1 ] || fail "the second clone lost the finding (exit $code)"
expect_output "$second/$finding" "the second clone"
expect_output "(1 from the cache, 0 checked)" "the second clone"

# The unit now includes a header the build never recorded: its fault is found, and fixing it
# without a build in between clears the finding.
sed -i 's/names.push_back(std::move(name));/names.push_back(name);/' "$first/src/Names.h"
use_after_move | sed 's/Twice/Again/' >"$first/src/Extra.h"
sed -i '1a #include "Extra.h"' "$first/src/Names.cpp"
run check-tidy "$first"
[ $code -eq 1 ] || fail "the new header's fault passed clang-tidy (exit $code)"
expect_output "$first/src/Extra.h:10:21: error: 'name' used after it was moved" "the unbuilt header"
sed -i 's/names.push_back(std::move(name));/names.push_back(name);/' "$first/src/Extra.h"
run check-tidy "$first"
[ $code -eq 0 ] || fail "the fixed new header still fails (exit $code): $(cat "$work/out")"
expect_output "(0 from the cache, 1 checked)" "the fixed unbuilt header"
build "$first"
run check-tidy "$first"
[ $code -eq 0 ] || fail "the rebuilt checkout fails (exit $code): $(cat "$work/out")"
expect_output "(1 from the cache, 0 checked)" "the rebuilt checkout"

[ $failures -eq 0 ] || exit 1
echo "static checks: all cases passed"
