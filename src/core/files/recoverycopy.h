// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/fileoperations.h"

#include <QByteArray>
#include <QString>

// The old content of a file that is changed in place, kept in the program's data folder
// until the change is on the disk: a kill or a power cut at any moment leaves either the
// whole file or this copy. A copy is always that of the change in progress: it goes when
// the change is complete or undone, and beside the old content it holds the size and
// SHA-256 of the new one, so that a file found to hold the new content needs no copy.
//
// Only a folder of this user's with mode 0700, and in it only an ordinary file of this
// user's with one name, is taken as a copy: a copy that could have been planted or
// swapped is left alone, and what is found says why. Neither the folder nor a copy is
// reached through a symbolic link. A file is named by where it is, links followed.
namespace RecoveryCopy {

// Where the copy for file is kept.
QString pathFor(const QString& file);

// What was found for a file.
struct Found {
    enum class State {
        None,      // no copy
        Kept,      // a copy of content the file no longer holds: a change was cut short
        Settled,   // the file holds the old or the new content: the copy is of no use
        Untrusted, // something is at the copy's place that is not taken as one
    };
    State state = State::None;
    QByteArray oldContent; // for Kept: what the file held before the change
    QString why;           // for Untrusted, in the user's words
};

// Looks for the copy of file, whose content is now current.
Found find(const QString& file, const QByteArray& current);

// Keeps oldBytes as the copy for file before it is changed to newBytes, on the disk
// before it returns 0; otherwise the system's error number (EEXIST where a copy is there
// already, EPERM where the folder is not private to this user), and no copy is made.
// replacing: the copy there is replaced in one step, for a change that keeps its old
// content as the way back.
int keep(FileOperations& files, const QString& file, const QByteArray& oldBytes,
         const QByteArray& newBytes, bool replacing = false);

// The copy for file is no longer needed. A copy that is not taken as one is left alone.
void discard(FileOperations& files, const QString& file);

// Why the recovery folder is not used, in the user's words; empty where it is fine or
// not there yet.
QString folderRefusal();

} // namespace RecoveryCopy
