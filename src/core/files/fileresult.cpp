// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/fileresult.h"

#include <QCoreApplication>

#include <cstring>

// Joins the failed step, the system's wording for error and a sentence chosen by content into one
// failed result. A single arg() call fills all three places, so a "%1" inside step is not taken
// for a placeholder.
FileResult FileResult::systemFailure(const QString& step, int error, FileContent content,
                                     bool existed) {
    QString outcome;
    switch (content) {
    case FileContent::Old:
        // With existed false there was no old file to speak of.
        outcome = existed
                      ? QCoreApplication::translate("FileResult", "The file was left as it was.")
                      : QCoreApplication::translate("FileResult", "No file was made.");
        break;
    case FileContent::New:
        // Still a failure: FileReplacer comes here when the folder sync fails after the rename.
        outcome = QCoreApplication::translate(
            "FileResult", "The new content is in the file, but it may be lost if the "
                          "computer loses power now.");
        break;
    case FileContent::Damaged:
        outcome = QCoreApplication::translate(
            "FileResult", "Its old content could not be put back, so the file may be "
                          "damaged.");
        break;
    }
    //: The step that failed, the system's reason and what the file holds now.
    FileResult result =
        failure(QCoreApplication::translate("FileResult", "%1: %2.\n%3")
                    .arg(step, QString::fromLocal8Bit(std::strerror(error)), outcome));
    // failure() sets Old, which would be wrong for New and Damaged.
    result.content = content;
    return result;
}
