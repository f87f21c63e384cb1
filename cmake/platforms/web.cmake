# The web platform (emscripten): the program `vantrel` for Node, which plays scripts on the host's
# own files exactly as the Linux program does, and the page's program `vantrel-page` (built in
# src/platform/web), which plays in a browser and waits there with Asyncify.
set(VANTREL_WEB ON)
# No back end of the Linux or Windows kinds: the page's parts are one library that the page always has.
set(VANTREL_BACKENDS)
# Google Benchmark is not built for WebAssembly; the page's key answer is measured from the browser.
set(VANTREL_BENCH OFF)

# The program for Node: main, the command line, and a front end that only says where the game is played.
set(VANTREL_PLATFORM_APP_SOURCES src/app/play_web.cpp)
# Node's own file system, so that --dir and the scripts are the host's folders and files; the
# loader compiles the .wasm read from the disk at once, never fetched by URL (which Node 20's fetch
# would try).
set(VANTREL_NODE_LINK_OPTIONS -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
  -sWASM_ASYNC_COMPILATION=0)
# The build runs its own programs (the sound maker) under Node as it is, without the flags that
# emcmake names, which Node 20 refuses.
find_program(VANTREL_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VANTREL_NODE})
function(vantrel_node_programs)
  foreach(program vantrel vantrel_randomplay vantrel_makesounds)
    if(TARGET ${program})
      target_link_options(${program} PRIVATE ${VANTREL_NODE_LINK_OPTIONS})
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL vantrel_node_programs)

# The floating-point conversions that the web build's standard library lacks, before every source of
# the game and of all that builds on it.
target_compile_options(vantrel_core PUBLIC -include ${CMAKE_CURRENT_LIST_DIR}/../../src/platform/web/charconv_floats.h)
