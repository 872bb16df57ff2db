# Only the readers report their coverage to the fuzzer, so the rest comes from the compiler cache.
file(GLOB reader_sources
    src/analytics/client/zent_beacon_config.cpp
    src/platform/core/text.cpp
    src/platform/net/uri.cpp
    src/platform/reflect/*.cpp
    src/save/avatars/dress_up_data_binary_serializer.cpp
    src/save/store/*.cpp
    src/services/links/*.cpp
    src/services/storage/saved_data_file.cpp
    tests/fuzz/readers.cpp)
set_property(SOURCE ${reader_sources} APPEND PROPERTY COMPILE_OPTIONS -fsanitize=fuzzer-no-link)
set_property(SOURCE ${reader_sources} PROPERTY SKIP_PRECOMPILE_HEADERS ON)

add_program(rozized-fuzz LAYERS platform game SOURCES tools/fuzz/main.cpp tests/fuzz/readers.cpp)
target_include_directories(rozized-fuzz PRIVATE tests)
target_link_options(rozized-fuzz PRIVATE -fsanitize=fuzzer)
