# All third-party dependencies come from Debian packages (see scripts/install-deps.sh).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(pugixml REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(WEBP REQUIRED IMPORTED_TARGET libwebp)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# Text drawing: FreeType (CMake's own FindFreetype) and the default faces of fonts-dejavu-core, which
# the content copies into its "Fonts/" folder.
find_package(Freetype REQUIRED)
foreach(_face DejaVuSans DejaVuSans-Bold)
  find_file(ISLES_FONT_${_face} ${_face}.ttf PATHS /usr/share/fonts /usr/local/share/fonts
            PATH_SUFFIXES truetype/dejavu NO_DEFAULT_PATH)
  if(NOT ISLES_FONT_${_face})
    message(FATAL_ERROR "${_face}.ttf not found under share/fonts/truetype/dejavu: install the Debian package fonts-dejavu-core")
  endif()
endforeach()
get_filename_component(ISLES_FONT_DIR ${ISLES_FONT_DejaVuSans} DIRECTORY)

# Recast/Detour ship neither a CMake config nor a pkg-config file.
find_path(RECAST_INCLUDE_DIR recastnavigation/Recast.h REQUIRED)
foreach(_lib Recast Detour DetourCrowd DetourTileCache)
  find_library(RECAST_${_lib}_LIBRARY ${_lib} REQUIRED)
  list(APPEND RECAST_LIBRARIES ${RECAST_${_lib}_LIBRARY})
endforeach()

add_library(isles_deps INTERFACE)
target_include_directories(isles_deps SYSTEM INTERFACE ${RECAST_INCLUDE_DIR} ${RECAST_INCLUDE_DIR}/recastnavigation)
target_link_libraries(isles_deps INTERFACE
  SQLite::SQLite3 nlohmann_json::nlohmann_json pugixml::pugixml fmt::fmt
  PkgConfig::BULLET PkgConfig::WEBP PkgConfig::STB ${RECAST_LIBRARIES} Threads::Threads)

if(ISLES_SANITIZE AND ISLES_TSAN)
  message(FATAL_ERROR "ISLES_SANITIZE and ISLES_TSAN cannot be combined")
endif()
if(ISLES_SANITIZE)
  # Without the null and alignment checks: their per-site data (not shared between the objects that
  # instantiate one inline function) made most of a gigabyte of relocated data in the game library,
  # which every test process paid in memory and start-up time. ASan still stops at a null dereference.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=null,alignment -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(ISLES_TSAN)
  # -O1: the sanitizer's own advice, and tests run several times faster than at -O0
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -O1)
  add_link_options(-fsanitize=thread)
endif()

if(ISLES_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "ISLES_FUZZ needs clang (libFuzzer): use the fuzz preset")
  endif()
  # Every library gets coverage for the fuzzer; the targets link the fuzzer itself (fuzz/CMakeLists.txt).
  # clang 14 takes the coroutine frames' resume calls for calls through a wrong function type once
  # coverage is on, so the function check is left out.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
