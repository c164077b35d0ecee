# The browser build's libraries, made with the same toolchain by scripts/build-web under
# MURKFIELD_WEB_DEPS: sqlite/sqlite3.c (SQLite's single-file source), include/ (SDL2's headers
# and links to Debian's header-only nlohmann and stb) and lib/libSDL2.a. GoogleTest is built from
# Debian's source. Two programs come out besides the tests: the game for the page (WebGL 2, with
# the data folder and the cut-down fonts packed beside it) and the headless game for node.
set(MURKFIELD_WEB_DEPS "" CACHE PATH "Folder of the browser build's libraries (scripts/build-web)")
set(MURKFIELD_WEB_FONTS "" CACHE PATH "Folder of the cut-down interface fonts (scripts/build-web)")
if(NOT EXISTS "${MURKFIELD_WEB_DEPS}/sqlite/sqlite3.c")
  message(FATAL_ERROR "MURKFIELD_WEB_DEPS does not hold the browser libraries; build with scripts/build-web")
endif()

# Exceptions are off by default in this toolchain; the game's loaders report errors with them.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)

add_library(web_sqlite STATIC "${MURKFIELD_WEB_DEPS}/sqlite/sqlite3.c")
target_include_directories(web_sqlite PUBLIC "${MURKFIELD_WEB_DEPS}/sqlite")
target_compile_definitions(web_sqlite PRIVATE SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION)
target_compile_options(web_sqlite PRIVATE -w)
add_library(SQLite::SQLite3 ALIAS web_sqlite)

add_library(web_headers INTERFACE)
target_include_directories(web_headers SYSTEM INTERFACE "${MURKFIELD_WEB_DEPS}/include")
add_library(nlohmann_json::nlohmann_json ALIAS web_headers)
add_library(Threads::Threads INTERFACE IMPORTED)

add_library(web_stb INTERFACE)
target_include_directories(web_stb SYSTEM INTERFACE "${MURKFIELD_WEB_DEPS}/include/stb")
add_library(web::stb ALIAS web_stb)

add_library(web_sdl2 INTERFACE)
target_include_directories(web_sdl2 SYSTEM INTERFACE "${MURKFIELD_WEB_DEPS}/include/SDL2")
target_link_libraries(web_sdl2 INTERFACE "${MURKFIELD_WEB_DEPS}/lib/libSDL2.a")
add_library(web::SDL2 ALIAS web_sdl2)

set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)

# What node needs to run a program: the machine's own files, and the runtime ended with main.
set(WEB_NODE_LINK_OPTIONS -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1)

function(add_web_programs)
  # The page's game: the data folder at /data and the fonts at /fonts in one package.
  target_link_options(murkfield PRIVATE
    -sENVIRONMENT=web -sUSE_SDL=0 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sEXPORTED_RUNTIME_METHODS=ccall,FS,addRunDependency,removeRunDependency -lidbfs.js
    -sEXPORTED_FUNCTIONS=_main,_murkfield_shown_ui
    # SDL2's audio calls these from its inline JavaScript; the names begin with "$", which the
    # build tools would take for variables, so they are read from a file.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/cmake/WebLibraryFunctions.json"
    "--preload-file=${CMAKE_SOURCE_DIR}/data@/data"
    "--preload-file=${MURKFIELD_WEB_FONTS}@/fonts")
  # The package is made at the link, so a changed layout or level file links the page again.
  file(GLOB_RECURSE web_data_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/data/*")
  set_property(TARGET murkfield APPEND PROPERTY LINK_DEPENDS "${MURKFIELD_WEB_FONTS}/NotoSans.ttf"
                                                             ${web_data_files})

  add_executable(murkfield-headless src/app/main.cpp)
  target_link_libraries(murkfield-headless PRIVATE murkfield_app)
  target_compile_definitions(murkfield-headless PRIVATE MURKFIELD_BUILT_FROM_DATA="${MURKFIELD_DATA_DIR}")
  target_link_options(murkfield-headless PRIVATE ${WEB_NODE_LINK_OPTIONS})
endfunction()

# A unit test program run under node; tests that start other processes are left out.
function(add_web_test target)
  target_link_options(${target} PRIVATE ${WEB_NODE_LINK_OPTIONS})
  add_test(NAME ${target} COMMAND node --no-experimental-fetch "$<TARGET_FILE:${target}>"
                                  "--gtest_filter=-${WEB_TESTS_LEFT_OUT}")
  set_tests_properties(${target} PROPERTIES LABELS web)
endfunction()
