// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/fileoperations.h"
#include "core/files/fileresult.h"
#include "study/reviewlog.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

struct ImportedReviews {
    FileResult result;
    int added = 0;
    int alreadyThere = 0; // the same card at the same time was in the history already
};

// Adds the reviews an import brings to the end of the review history at path, oldest
// first, all in one write under the advisory lock this program's writers take, then
// synced: the history ends with all of them or, on any failure, as it was. A review that
// the history already holds (the same card at the same time), or that comes twice, is
// added once, so that importing a package again adds nothing. A last line cut short by
// a crash is cut off first, as every append does. The file is made, readable by its
// owner only, when it is not there.
class ImportedReviewAppender {
    Q_DECLARE_TR_FUNCTIONS(ImportedReviewAppender)

public:
    static ImportedReviews append(const QString& path, std::vector<ReviewRecord> reviews,
                                  FileOperations& files = systemFileOperations());
};
