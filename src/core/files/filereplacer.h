#pragma once

#include "core/files/fileoperations.h"
#include "core/files/fileresult.h"

#include <QCoreApplication>

// Gives a file new content so that a failure anywhere leaves its old content: the bytes
// go to a new file in the same folder, which takes the old one's name only once the
// disk has confirmed every byte, and the folder is then synced so that a power cut
// cannot bring back an empty name.
//
// Where the folder takes no new files but the file itself may be written (a shared set
// in a shared folder), the file is changed in place: only the bytes from the first
// difference on are written, and on failure the old ones are written back.
class FileReplacer {
    Q_DECLARE_TR_FUNCTIONS(FileReplacer)

public:
    explicit FileReplacer(FileOperations& files);

    // path is an ordinary file or a name not taken yet, with links already followed.
    FileResult replace(const QString& path, const QByteArray& bytes);

private:
    FileResult throughNewFile();
    FileResult inPlace();
    FileContent putOldBytesBack(int handle, qsizetype from, const QByteArray& oldBytes);
    int createNewFile(int& handle, QString& name);
    FileResult failed(const QString& step, int error, FileContent content) const;

    FileOperations& m_files;
    QString m_path;
    QByteArray m_bytes;
    FileStatus m_old;
    bool m_existed = false;
};
