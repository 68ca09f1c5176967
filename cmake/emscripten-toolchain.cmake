# The web build's toolchain: emscripten's own CMake platform file, found
# beside the emcc on PATH (Debian keeps it under /usr/share/emscripten).
#   cmake -S . -B build-web -DCMAKE_TOOLCHAIN_FILE=cmake/emscripten-toolchain.cmake
find_program(NOLV_EMCC emcc REQUIRED)
get_filename_component(nolv_emcc_real "${NOLV_EMCC}" REALPATH)
get_filename_component(nolv_emscripten_root "${nolv_emcc_real}" DIRECTORY)
if(NOT EXISTS "${nolv_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")
  set(nolv_emscripten_root /usr/share/emscripten)
endif()
include("${nolv_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")
