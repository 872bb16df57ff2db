include(GNUInstallDirs)

# The program finds its content beside itself, so the two share a folder, and the command is a link to it.
set(game_dir ${CMAKE_INSTALL_LIBEXECDIR}/rozized)
install(TARGETS rozized DESTINATION ${game_dir})
install(DIRECTORY content DESTINATION ${game_dir} PATTERN *.svg EXCLUDE)
install(DIRECTORY ${PROJECT_BINARY_DIR}/baked DESTINATION ${game_dir})

file(RELATIVE_PATH command_target /${CMAKE_INSTALL_BINDIR} /${game_dir}/rozized)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/command)
file(CREATE_LINK ${command_target} ${PROJECT_BINARY_DIR}/command/rozized SYMBOLIC)
install(DIRECTORY ${PROJECT_BINARY_DIR}/command/ DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES packaging/rozized.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/rozized.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
