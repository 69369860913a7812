# The libraries that the game links. All come from scripts/packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
                  zlib libcurl jsoncpp tinyxml2 freetype2 libpng libjpeg fmt glesv2)
find_library(MBEDCRYPTO mbedcrypto REQUIRED)

add_library(veziv_dependencies INTERFACE)
target_link_libraries(veziv_dependencies INTERFACE PkgConfig::EngineLibraries ${MBEDCRYPTO} Threads::Threads)
target_include_directories(veziv_dependencies INTERFACE ${PROJECT_SOURCE_DIR}/src)
