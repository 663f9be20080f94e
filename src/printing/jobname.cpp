// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printing/jobname.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Builds the translated titles of print jobs by putting a word for the printed faces into a title
// pattern. Card jobs combine a plural word with the set's file name, while alignment jobs use a
// singular one.
QString facesName(PrintedFaces faces) {
    switch (faces) {
    case PrintedFaces::Front:
        break;
    case PrintedFaces::Back:
        return QCoreApplication::translate("PrintJob", "backs");
    case PrintedFaces::Both:
        return QCoreApplication::translate("PrintJob", "fronts and backs");
    }
    return QCoreApplication::translate("PrintJob", "fronts");
}

QString sideName(PrintedFaces faces) {
    switch (faces) {
    case PrintedFaces::Front:
        break;
    case PrintedFaces::Back:
        return QCoreApplication::translate("PrintJob", "back");
    case PrintedFaces::Both:
        return QCoreApplication::translate("PrintJob", "both sides");
    }
    return QCoreApplication::translate("PrintJob", "front");
}

} // namespace

QString printJobName(const QString& setFile, PrintedFaces faces) {
    const QString name = setFile.isEmpty() ? QCoreApplication::translate("PrintJob", "Mnemo Cards")
                                           : QFileInfo(setFile).fileName();
    // Both values go in with one arg call, which fills the two places in a single pass. A set
    // named "50%2.crd" keeps its own %2, where chained calls would put the faces there.
    return QCoreApplication::translate("PrintJob", "%1 \u2013 %2").arg(name, facesName(faces));
}

QString alignmentJobName(PrintedFaces faces) {
    return QCoreApplication::translate("PrintJob", "Alignment sheet \u2013 %1")
        .arg(sideName(faces));
}
