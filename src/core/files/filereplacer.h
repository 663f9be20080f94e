// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/fileoperations.h"
#include "core/files/fileresult.h"

#include <QCoreApplication>

#include <functional>

// Gives a file new content so that a failure anywhere leaves its old content: the bytes
// go to a new file in the same folder, which takes the old one's name only once the
// disk has confirmed every byte, and the folder is then synced so that a power cut
// cannot bring back an empty name. The new file gets the old one's owner, group,
// permissions and extended attributes (its ACL among them) before it takes the name.
//
// Where that cannot be done (the folder takes no new files, refuses the rename, or the
// owner cannot be given back) but the file itself may be written, or where the file has
// more than one name, the file is changed in place: its old content is first kept in a
// recovery copy (see RecoveryCopy), only the bytes from the first difference on are
// written, and on failure the old ones are written back.
//
// Writers of this program take an advisory lock on the file for the whole change, so
// that two of them at work on one file take turns.
class FileReplacer {
    Q_DECLARE_TR_FUNCTIONS(FileReplacer)

public:
    explicit FileReplacer(FileOperations& files);

    // path is an ordinary file or a name not taken yet, with links already followed.
    FileResult replace(const QString& path, const QByteArray& bytes);

    // Makes the new content from the old one, read under the lock (empty for a name not
    // taken yet). A failure it returns is handed back, and the file left as it was.
    using Change = std::function<FileResult(const QByteArray& old, QByteArray& bytes)>;
    FileResult change(const QString& path, const Change& change);

private:
    FileResult run(const QString& path, const Change* change);
    FileResult attempt(const Change* change);
    FileResult throughNewFile();
    FileResult inPlace();
    // Drops a recovery copy that an earlier change no longer needs. Where one was cut short,
    // a change made from the file is refused, and a whole new content (keptContent given)
    // gets the copy's old content as its own copy's.
    FileResult settleRecoveryCopy(const QByteArray& current, bool inPlace, QByteArray* keptContent);
    FileContent putOldBytesBack(int handle, qsizetype from, const QByteArray& oldBytes);
    int createNewFile(int& handle, QString& name);
    void removeStaleTemporaries();
    QString temporaryPrefix();
    int sync(int handle);
    FileResult failed(const QString& step, int error, FileContent content) const;

    FileOperations& m_files;
    QString m_path;
    QByteArray m_bytes;
    FileStatus m_old;
    bool m_existed = false;
    bool m_change = false;            // the new content is made from the old
    int m_lockHandle = -1;            // the old file, open and locked; -1 where it could not be
    bool m_replacedMeanwhile = false; // another program gave the name another file
};
