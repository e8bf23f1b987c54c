# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quilvane developers

# `cpack -G DEB` in the build tree makes a Debian package of what `cmake --install` installs.
set(CPACK_PACKAGE_NAME quilvane)
set(CPACK_PACKAGE_VENDOR "Quilvane developers")
set(CPACK_PACKAGE_CONTACT "Quilvane developers <quilvane@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Enter, check and solve 9 x 9 Sudoku puzzles")
set(CPACK_PACKAGE_DESCRIPTION
    "Type a Sudoku puzzle into the grid and validate it, then solve it yourself and have it\n"
    "tested, or let the computer solve it with a visible backtracking search.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# Dependencies come from the program's and the picture module's shared
# libraries (dpkg-shlibdeps), and Qt's image format plugins, which decode
# WebP pictures and which no library names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-image-formats-plugins)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
include(CPack)
