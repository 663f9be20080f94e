# SPDX-FileCopyrightText: 2026 Mnemo Cards developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, mnemocards_<version>_<arch>.deb: `cpack --preset deb`, or
# `cpack -G DEB` in a configured build folder.
set(CPACK_PACKAGE_NAME mnemocards)
set(CPACK_PACKAGE_VENDOR "Mnemo Cards developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The long description as the package shows it, in lines short enough for a terminal.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Mnemo Cards is for studying with two-sided cards: a word on the front and"
    "its translation on the back, a question and its answer. A set holds up to"
    "200 cards; it is typed card by card or brought in from tab-, comma- or"
    "semicolon-separated word lists (as Anki exports notes) and KDE vocabulary"
    "files."
    ""
    "Cards are reviewed by memory: each comes back just before it would be"
    "forgotten, by the FSRS-6 scheduler, with the review history kept in a"
    "plain file of the user's own. A set is also drilled on screen in order or"
    "at random, with either face first."
    ""
    "Sets print three cards to a sheet, on index cards or on perforated sheets"
    "of business cards, with fronts and backs on the two sides of the same"
    "sheets and a back-side offset for each printer; or to a PDF file, also"
    "from the command line."
    ""
    "Every control has a name a screen reader says, and each card shown is"
    "told. The program speaks English, German, French and Spanish.")
# Installs into /usr through DESTDIR, which keeps the desktop's caches out of the
# package: the system's triggers rebuild them.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MNEMOCARDS_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
# The libraries the program links against, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own texts (the dialogs' buttons) in the languages the program speaks, and the
# engine and voices that read cards aloud (Qt TextToSpeech's speech-dispatcher plugin and
# espeak-ng's voices for it): without them the Speech menu says what to install.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, qt6-speech-speechd-plugin, speech-dispatcher-espeak-ng")
# The control files with the permissions Debian's tools require (0644, scripts 0755).
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
