# The game looks for its data in ../share/quorvane, so bin and share are not configurable.
install(TARGETS quorvane DESTINATION bin)
install(DIRECTORY data/ DESTINATION share/quorvane PATTERN "*.md" EXCLUDE)
install(FILES data/quorvane.svg DESTINATION share/icons/hicolor/scalable/apps)

# The prefix is known only at install time, and its bin need not be on the desktop's path.
install(CODE "
  get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  set(root \"\$ENV{DESTDIR}\${prefix}\")
  execute_process(COMMAND \"${CMAKE_STRIP}\" \"\${root}/bin/quorvane\" COMMAND_ERROR_IS_FATAL ANY)

  set(entry share/applications/quorvane.desktop)
  configure_file(\"${PROJECT_SOURCE_DIR}/cmake/quorvane.desktop.in\" \"\${root}/\${entry}\" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${prefix}/\${entry}\")
")
