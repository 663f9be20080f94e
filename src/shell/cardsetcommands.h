// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/platform.h"
#include "shell/setorigin.h"

#include <QString>

class CardSet;
class DialogMemory;
class QWidget;

// The card-set file operations as the windows run them: a failure is told in a message
// box that names the file and the reason, and leaves the set and the file as they were.
// Each returns whether the file was read or written.
//
// A set loads from any file the open dialogs offer; what of another program's file did
// not fit is told once, after the load. A set is saved under any name; cards are
// appended only to a card-set file (or an empty one): another program's file is
// refused. origin, when given, is set to the file the set was loaded from or saved to.

//
// Where a save of the file was cut short in place and its earlier content kept in a
// recovery copy, the user is first asked whether to put the copy back (offerRecovery).
bool loadCardSet(Platform& platform, QWidget* parent, CardSet& set, const QString& path,
                 SetOrigin* origin = nullptr, bool offerRecovery = true);
bool saveCardSet(Platform& platform, QWidget* parent, const CardSet& set, const QString& path,
                 SetOrigin* origin = nullptr);
bool appendCardsToFile(Platform& platform, QWidget* parent, const CardSet& set,
                       const QString& path);

// Whether a save may replace what is at path: yes for a name not taken and for the set's
// own file; for any other file, and for the set's own file when it held more cards than
// were loaded, the user is asked first, No the default answer.
bool mayReplace(Platform& platform, QWidget* parent, const SetOrigin& origin, const QString& path);

// What a file is chosen for.
enum class CardSetFileUse {
    Load,     // a set to open: a card-set file or a file of another program
    Save,     // where the set is saved, as a card-set file
    AppendTo, // the card-set file the cards are added to
};

// Asks for a file in the file dialog whose settings `dialog` keeps: the filter of the
// files that can be opened as a set (Load), or "Card Sets (*.crd)|*.crd|All Files (*.*)|*.*";
// the default extension "crd" and the title given (empty: the desktop's own). Load and
// AppendTo take only a file that exists. Save and AppendTo, after a set was opened from
// another program's file, propose the same name with ".crd", so that the dialog does
// not offer that file to be overwritten. Returns the chosen full path, or the empty text
// after Cancel.
QString chooseCardSetFile(DialogMemory& dialog, QWidget* parent, CardSetFileUse use,
                          const QString& title = QString());
