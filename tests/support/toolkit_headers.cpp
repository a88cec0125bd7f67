// The target that makes the tests' precompiled header of the toolkit's
// headers (tests/CMakeLists.txt); it has no code of its own.
