include(GoogleTest)

file(GLOB_RECURSE support_sources CONFIGURE_DEPENDS tests/support/*.cpp)
# The engine's tests link these too, so the fixtures that need the game are built with the game's tests instead.
list(FILTER support_sources EXCLUDE REGEX "/(game|item)_test\\.cpp$")
file(GLOB_RECURSE platform_test_sources CONFIGURE_DEPENDS tests/platform/*.cpp)
file(GLOB_RECURSE game_test_sources CONFIGURE_DEPENDS tests/*.cpp)
list(REMOVE_ITEM game_test_sources ${support_sources} ${platform_test_sources})

add_library(test_support OBJECT ${support_sources})
target_include_directories(test_support PUBLIC tests)
target_link_libraries(test_support PUBLIC platform GTest::gmock_main PkgConfig::HttpServer)
target_precompile_headers(test_support PRIVATE tests/support/engine_test.h)

add_program(platform_tests LAYERS platform test_support SOURCES ${platform_test_sources})
add_program(game_tests LAYERS platform game test_support SOURCES ${game_test_sources})
add_dependencies(game_tests rozized rozized-drive)
foreach(tests platform_tests game_tests)
    target_precompile_headers(${tests} REUSE_FROM test_support)
    gtest_discover_tests(${tests} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endforeach()

add_test(NAME Content.Check COMMAND rozized-drive --check-content)

file(GLOB journeys CONFIGURE_DEPENDS tests/journeys/*.journey)
foreach(journey ${journeys})
    cmake_path(GET journey STEM name)
    add_test(NAME Journey.${name} COMMAND rozized-drive ${journey})
endforeach()

# A short, seeded slice of each job of scripts/soak; tests/fuzz has that of the fuzzer.
foreach(slice "monkey 10" "kills 6" "faults 6" "damage 15" "disk" "memory 20 MainMap AvatarCustomization VideoRecordingSettings DazarOvovMain")
    separate_arguments(slice)
    list(GET slice 0 job)
    add_test(NAME Soak.${job} COMMAND ${PROJECT_SOURCE_DIR}/scripts/soak ${slice})
    set_tests_properties(Soak.${job} PROPERTIES
        ENVIRONMENT DRIVE=$<TARGET_FILE:rozized-drive> SKIP_REGULAR_EXPRESSION "disk: skipped")
endforeach()
