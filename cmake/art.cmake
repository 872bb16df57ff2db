pkg_check_modules(BakeLibraries REQUIRED IMPORTED_TARGET fmt librsvg-2.0 libzstd)

file(GLOB bake_sources CONFIGURE_DEPENDS tools/bake/*.cpp)
add_executable(rozized-bake ${bake_sources})
target_link_libraries(rozized-bake PRIVATE PkgConfig::BakeLibraries Threads::Threads)
# The tool is the same in every preset: quick, and without sanitizers, which trip over its libraries' caches.
target_compile_options(rozized-bake PRIVATE -O2 -fno-sanitize=all)
target_link_options(rozized-bake PRIVATE -fno-sanitize=all)

# It runs in every build and finds out by itself what has changed.
add_custom_target(baked_art COMMAND rozized-bake ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/baked)
add_dependencies(baked baked_art)
