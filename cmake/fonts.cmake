# The typeface comes from the system's package and is laid beside the baked art.
foreach(weight Medium Bold)
    find_file(FONT_${weight} Quicksand-${weight}.ttf
        PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/quicksand quicksand TTF REQUIRED)
    configure_file(${FONT_${weight}} ${PROJECT_BINARY_DIR}/baked/fonts/Quicksand-${weight}.ttf COPYONLY)
endforeach()
