find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
    egl
    fmt
    freetype2
    glesv2
    libcrypto
    libcurl
    libzip
    libzstd
    openal
    sdl2
    spng
    stb
    vorbisfile
    yaml-cpp)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
