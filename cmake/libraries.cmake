find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(PACKAGES REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image epoxy freetype2 bullet-float64 openal sqlite3 libcurl)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)

# What only the platform layer may include.
add_library(system_libraries INTERFACE)
target_include_directories(system_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(system_libraries INTERFACE PkgConfig::PACKAGES ${RECAST_LIBRARY} ${DETOUR_LIBRARY}
                      nlohmann_json::nlohmann_json Threads::Threads)
