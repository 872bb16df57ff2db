# Only the readers report their coverage to the fuzzer, so the rest comes from the compiler cache.
file(GLOB reader_sources
    src/ads/services/ad_services.cpp
    src/analytics/client/zent_beacon_config.cpp
    src/devtools/saved_data/game_snapshot_controller.cpp
    src/dressup/records/dress_up_data_binary_serializer.cpp
    src/home/decor/home_area_*.cpp
    src/home/paint/action_paint_receive.cpp
    src/home/surfaces/*.cpp
    src/items/saving/savable_static_item.cpp
    src/platform/core/text.cpp
    src/platform/net/uri.cpp
    src/platform/reflect/*.cpp
    src/platform/render/texture.cpp
    src/platform/storage/files.cpp
    src/platform/storage/zip_utils.cpp
    src/save/store/*.cpp
    src/services/links/*.cpp
    src/services/config/app_config.cpp
    src/services/storage/saved_data_file.cpp
    src/stations/delivery/delivery_controller.cpp
    src/stations/drawing/*.cpp
    src/stations/packing/packing_box_controller.cpp
    src/stations/rewards/rewards_*.cpp
    src/stations/sending/sending_screen_controller.cpp
    src/stations/styling/robot_display.cpp
    tests/fuzz/readers.cpp)
set_property(SOURCE ${reader_sources} APPEND PROPERTY COMPILE_OPTIONS -fsanitize=fuzzer-no-link)
set_property(SOURCE ${reader_sources} PROPERTY SKIP_PRECOMPILE_HEADERS ON)

add_program(rozized-fuzz LAYERS platform game SOURCES tools/fuzz/main.cpp tests/fuzz/readers.cpp)
target_include_directories(rozized-fuzz PRIVATE tests)
target_link_options(rozized-fuzz PRIVATE -fsanitize=fuzzer)
