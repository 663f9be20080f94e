// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>

// `mnemocards --due` on the files and folders given: for one card-set file what
// printDueCounts prints; otherwise a line for each set ("words.crd: 12 due, 5 new, 183
// learned"; the sets of a folder and its subfolders as the library finds them) and a
// line of their total ("3 sets: 37 due, 80 new, 495 learned"). A file that cannot be read
// is told on errors and the others are counted; the exit status is then 1.
int printDueCountsOf(const QStringList& paths, const QString& logPath, qint64 nowMs,
                     std::FILE* output = stdout, std::FILE* errors = stderr);
