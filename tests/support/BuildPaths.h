// Where the build tree keeps what the tests read and start. The paths live in one generated source
// of the build tree (tests/support/BuildPaths.cpp.in) and not on the tests' compile lines, so the
// compiler cache serves a checkout in any other directory every test file it already compiled.
#pragma once

namespace testsupport {

// The packed game data, assets/ of the build tree.
const char* AssetsDir();
// The checkout the build tree was configured from.
const char* SourceDir();
// The helper programs the crash and kill tests start.
const char* ServerBinary();
const char* ToolBinary();
const char* PrefsCrashChild();
const char* RestoreCrashChild();

}  // namespace testsupport
