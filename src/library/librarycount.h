// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "study/reviewsession.h"

#include <QString>
#include <QStringList>

#include <vector>

// How a set's cards stand at a moment; every card is one of the four.
struct SetStanding {
    int cards = 0;           // worth studying: a card twice in the set, or with no text, is none
    int due = 0;             // reviewed before and due now, a learning step passed included
    int learning = 0;        // in its learning steps, its step still running
    int fresh = 0;           // never reviewed
    int learned = 0;         // out of its steps and not due yet
    qint64 lastReviewMs = 0; // the latest review of any of its cards; 0 for none
};

// One file of the library and what became of reading it.
struct LibrarySet {
    QString path;
    QString error; // why it could not be read; empty when it was
    QString frontTitle;
    QString backTitle;
    SetStanding standing;
};

// What the library's count is given: plain data, so that it runs on a thread of its own.
struct LibraryRequest {
    QStringList folders;
    QString logPath;
    StudyOptions options;
    qint64 nowMs = 0;
};

struct LibraryCount {
    std::vector<LibrarySet> sets; // by path
    // The review history: why it could not be read (only the cards are counted then,
    // nothing is told due or new), and how many of its lines were skipped.
    QString historyError;
    int skippedLines = 0;
};

// Finds the library's files, reads each as Open Set reads it and counts its cards
// against the review history. Files are read on several threads at once.
LibraryCount countLibrary(const LibraryRequest& request);
