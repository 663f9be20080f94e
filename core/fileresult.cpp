#include "core/fileresult.h"

#include <cstring>

FileResult FileResult::systemFailure(const QString& step, int error, FileContent content,
                                     bool existed) {
    QString outcome;
    switch (content) {
    case FileContent::Old:
        outcome = existed ? QStringLiteral("The file was left as it was.")
                          : QStringLiteral("No file was made.");
        break;
    case FileContent::New:
        outcome = QStringLiteral("The new content is in the file, but it may be lost if the "
                                 "computer loses power now.");
        break;
    case FileContent::Damaged:
        outcome = QStringLiteral("Its old content could not be put back, so the file may be "
                                 "damaged.");
        break;
    }
    FileResult result =
        failure(QStringLiteral("%1: %2.\n%3")
                    .arg(step, QString::fromLocal8Bit(std::strerror(error)), outcome));
    result.content = content;
    return result;
}
