// The target that makes the libraries' precompiled header of the toolkit's
// headers (src/CMakeLists.txt); it has no code of its own.
