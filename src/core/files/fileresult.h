// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What a file on the disk holds after a write.
enum class FileContent {
    Old,     // what it held before (a file that did not exist still does not)
    New,     // every byte that was written
    Damaged, // neither: a change in place failed and the old bytes could not be put back
};

// What became of a file operation, for the caller to tell the user. The set in memory
// is unchanged whenever ok is false; content tells what the file holds. Made by success()
// or one of the failures: a result put together otherwise counts as a failure.
struct FileResult {
    bool ok = false;
    QString error;               // why it failed, in the user's words
    bool quotesReplaced = false; // double quotes were written as typographic quotes
    FileContent content = FileContent::Old;

    // content: what the file holds now; a file that was only read holds what it held.
    static FileResult success(FileContent content = FileContent::Old) {
        return {true, QString(), false, content};
    }
    static FileResult failure(const QString& why) { return {false, why, false, FileContent::Old}; }

    // What went wrong, the system's reason and what the file holds now: "Writing to the
    // disk failed: No space left on device.\nThe file was left as it was." existed tells
    // whether there was a file to leave.
    static FileResult systemFailure(const QString& step, int error,
                                    FileContent content = FileContent::Old, bool existed = true);
};
