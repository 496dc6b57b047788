# The browser build (emcmake, from scripts/build-web): the core and the Qt-free command line in
# WebAssembly. zlib, expat and libzip come built for it from HAKOHIGE_WEB_DEPS (Debian's own
# sources, built once by scripts/build-web into its cache); no Qt, no shared libraries, no threads.
set(HAKOHIGE_WEB_DEPS "" CACHE PATH "zlib, expat and libzip built for the browser (scripts/build-web)")
if(NOT EXISTS "${HAKOHIGE_WEB_DEPS}/lib/libzip.a")
  message(FATAL_ERROR "No libzip for the browser in HAKOHIGE_WEB_DEPS (${HAKOHIGE_WEB_DEPS}): scripts/build-web makes it")
endif()
set(HAKOHIGE_WEB_OUT "${PROJECT_BINARY_DIR}" CACHE PATH "The folder of node/, site/ and tests/")
set(HAKOHIGE_APP OFF CACHE BOOL "" FORCE)
set(HAKOHIGE_BENCH OFF CACHE BOOL "" FORCE)

add_library(PkgConfig::LIBZIP STATIC IMPORTED)
set_target_properties(PkgConfig::LIBZIP PROPERTIES
  IMPORTED_LOCATION "${HAKOHIGE_WEB_DEPS}/lib/libzip.a"
  INTERFACE_INCLUDE_DIRECTORIES "${HAKOHIGE_WEB_DEPS}/include"
  INTERFACE_LINK_LIBRARIES "${HAKOHIGE_WEB_DEPS}/lib/libz.a")
add_library(EXPAT::EXPAT STATIC IMPORTED)
set_target_properties(EXPAT::EXPAT PROPERTIES
  IMPORTED_LOCATION "${HAKOHIGE_WEB_DEPS}/lib/libexpat.a"
  INTERFACE_INCLUDE_DIRECTORIES "${HAKOHIGE_WEB_DEPS}/include"
  INTERFACE_COMPILE_DEFINITIONS XML_STATIC)

# The core throws its failures and catches them at the front ends: C++ exceptions stay on, in
# compiling and in linking.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Memory grows as a workbook needs, up to a bound: past it an allocation fails as on the desktop
# (failure 7), never a page that stops.
set(HK_WEB_MEMORY_LIMIT 512MB)
add_link_options(-sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=${HK_WEB_MEMORY_LIMIT})

# For node: the real file system (NODERAWFS), the program's exit code, and a loader that reads
# its .wasm from disk rather than fetching it.
set(HK_WEB_NODE_LINK_OPTIONS -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  "--pre-js=${PROJECT_SOURCE_DIR}/src/web/node_pre.js")
