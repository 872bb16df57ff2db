# Bakes content/sounds and content/music into baked/sounds. See docs/sound.md.
file(GLOB sound_sources CONFIGURE_DEPENDS content/sounds/* content/music/*.abc)
set(sound_stamp ${PROJECT_BINARY_DIR}/baked/sounds.stamp)
add_custom_command(
    OUTPUT ${sound_stamp}
    COMMAND ${PROJECT_SOURCE_DIR}/tools/bake/sounds.sh ${PROJECT_SOURCE_DIR}/content ${PROJECT_BINARY_DIR}/baked/sounds
    COMMAND ${CMAKE_COMMAND} -E touch ${sound_stamp}
    DEPENDS ${sound_sources} tools/bake/sounds.sh tools/bake/expand_recipes.awk
    COMMENT "Baking sounds and music")
add_custom_target(baked_sounds DEPENDS ${sound_stamp})
add_dependencies(baked baked_sounds)
