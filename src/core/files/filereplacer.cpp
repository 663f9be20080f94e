// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/filereplacer.h"

#include "core/files/fileentry.h"
#include "core/files/recoverycopy.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

namespace {

constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int RandomLetters = 6;
constexpr QLatin1StringView TemporaryEnd(".tmp");

// The longest name a folder takes where it cannot tell: what Linux file systems take.
constexpr int UsualNameLimit = 255;

// How long writers that keep replacing the file are waited for. Other writers of this
// program take turns with this one, but the lock goes with the file they replace, so one
// that is waiting may find it replaced again and again while another appends many times.
constexpr int PatienceMilliseconds = 30'000;

// Whether name is one of this program's new files with that prefix: the prefix, random
// letters and the end, nothing else.
bool isTemporaryName(const QString& name, const QString& prefix) {
    if (!name.startsWith(prefix) || !name.endsWith(TemporaryEnd) ||
        name.size() != prefix.size() + RandomLetters + TemporaryEnd.size())
        return false;
    for (const QChar c : QStringView(name).sliced(prefix.size(), RandomLetters)) {
        if (c.unicode() > 127 || !QByteArrayView(Letters).contains(char(c.unicode())))
            return false;
    }
    return true;
}

// The folder may not be opened to be synced (it may be written to but not read): what
// it holds cannot be waited for, and the save is no less complete for it.
bool folderCannotBeSynced(int error) {
    return syncUnsupported(error) || error == EACCES || error == EPERM;
}

} // namespace

FileReplacer::FileReplacer(FileOperations& files)
    : m_files(files) {}

FileResult FileReplacer::replace(const QString& path, const QByteArray& bytes) {
    m_bytes = bytes;
    return run(path, nullptr);
}

FileResult FileReplacer::change(const QString& path, const Change& change) {
    return run(path, &change);
}

FileResult FileReplacer::run(const QString& path, const Change* change) {
    m_path = path;
    const QDeadlineTimer patience(PatienceMilliseconds);
    while (!patience.hasExpired()) {
        FileResult result = attempt(change);
        if (m_lockHandle >= 0)
            m_files.close(m_lockHandle); // only read: closing cannot lose anything
        m_lockHandle = -1;
        if (!m_replacedMeanwhile)
            return result;
    }
    return FileResult::failure(tr("Another program kept replacing the file while it was being "
                                  "written, so it was left as that program wrote it."));
}

FileResult FileReplacer::attempt(const Change* change) {
    m_change = change != nullptr;
    m_old = {};
    m_replacedMeanwhile = false;
    int error = m_files.status(m_path, m_old);
    m_existed = error != ENOENT; // as far as anyone can tell
    if (error != 0 && error != ENOENT)
        return failed(tr("The file could not be examined"), error, FileContent::Old);
    if (m_existed && !m_old.ordinary)
        return FileResult::failure(notAnOrdinaryFile());
    if (m_existed && m_old.writeRefusal != 0)
        return failed(tr("The file may not be changed"), m_old.writeRefusal, FileContent::Old);

    if (m_existed) {
        if ((error = m_files.openForReading(m_path, m_lockHandle)) != 0) {
            m_lockHandle = -1;
            if (change) // a change needs what the file holds
                return failed(tr("The file could not be read"), error, FileContent::Old);
        } else {
            // Where the file system has no locks, the check before the rename is left; a
            // write that went ahead of another's lock could undo that one's write.
            if ((error = m_files.lock(m_lockHandle)) == EWOULDBLOCK)
                return failed(tr("Another program is at work on the file"), error,
                              FileContent::Old);
            FileStatus locked;
            FileStatus named; // what has the name now
            if ((error = m_files.handleStatus(m_lockHandle, locked)) != 0 ||
                ((error = m_files.status(m_path, named)) != 0 && error != ENOENT))
                return failed(tr("The file could not be examined"), error, FileContent::Old);
            if (error != 0 || !locked.sameFileAs(named)) { // replaced while this waited
                m_replacedMeanwhile = true;
                return {};
            }
            locked.writeRefusal = m_old.writeRefusal;
            m_old = locked;
        }
    }
    if (change) {
        QByteArray old;
        if (m_existed && (error = m_files.read(m_lockHandle, 0, m_old.size, old)) != 0)
            return failed(tr("The file could not be read"), error, FileContent::Old);
        // What a change cut short left must not be built on: the file is torn, and the
        // copy would be dropped once this change is complete.
        if (FileResult settled = settleRecoveryCopy(old, false, nullptr); !settled.ok)
            return settled;
        m_bytes.clear();
        if (FileResult made = (*change)(old, m_bytes); !made.ok)
            return made;
    }
    // A new file would part the names of a file that has several.
    return m_existed && m_old.links > 1 ? inPlace() : throughNewFile();
}

FileResult FileReplacer::throughNewFile() {
    // Only while the file is locked can no other writer of this program be at work on a
    // new file for it.
    if (m_lockHandle >= 0)
        removeStaleTemporaries();
    int handle = -1;
    QString name;
    int error = createNewFile(handle, name);
    if ((error == EACCES || error == EPERM) && m_existed)
        return inPlace();
    if (error != 0)
        return failed(tr("A new file could not be made in its folder"), error, FileContent::Old);
    m_files.lock(handle); // tells a later save that this file is not left over

    auto discard = [&](bool open) {
        if (open)
            m_files.close(handle);
        m_files.remove(name);
    };
    auto discarded = [&](const QString& step, int why, bool open) {
        discard(open);
        return failed(step, why, FileContent::Old);
    };
    if (m_existed) {
        // What the new file cannot be given (another user as its owner, a group the user
        // is not in, an attribute it may not set) the old file keeps if it is written in
        // place.
        if ((error = m_files.setOwner(handle, m_old.owner, m_old.group)) != 0) {
            discard(true);
            if (error != EPERM && error != EINVAL)
                return failed(tr("The new file could not be given the old one's owner"), error,
                              FileContent::Old);
            return inPlace();
        }
        if (m_lockHandle >= 0 && m_files.copyAttributes(m_lockHandle, handle) != 0) {
            discard(true);
            return inPlace();
        }
        // After the owner, whose change would clear the set-ID bits.
        if ((error = m_files.setPermissions(handle, m_old.permissions)) != 0)
            return discarded(tr("The new file could not be given the old one's permissions"), error,
                             true);
    }
    if ((error = m_files.write(handle, 0, m_bytes)) != 0)
        return discarded(tr("Writing to the disk failed"), error, true);
    if ((error = m_files.syncDataFully(handle)) != 0 && !syncUnsupported(error))
        return discarded(tr("The disk did not confirm the write"), error, true);
    if ((error = m_files.close(handle)) != 0)
        return discarded(tr("The disk did not confirm the write"), error, false);

    // Another program may have put a file of its own under the name meanwhile; its
    // content is not what this one was made from.
    FileStatus now;
    error = m_files.status(m_path, now);
    if (error != 0 && error != ENOENT)
        return discarded(tr("The file could not be examined"), error, false);
    if (m_existed ? error != 0 || !now.sameFileAs(m_old) : error == 0) {
        discard(false);
        m_replacedMeanwhile = true;
        return {};
    }

    if ((error = m_files.rename(name, m_path)) != 0) {
        discard(false);
        // A sticky folder lets only a file's owner replace it; the file may still be
        // written.
        if ((error == EPERM || error == EACCES) && m_existed)
            return inPlace();
        return failed(tr("The new file could not take the old one's name"), error,
                      FileContent::Old);
    }
    // The file is all new content now: a copy of an earlier change cut short is older
    // than anything the file held since.
    RecoveryCopy::discard(m_files, m_path);
    error = m_files.syncFolderFully(QFileInfo(m_path).absolutePath());
    if (error != 0 && !folderCannotBeSynced(error))
        return failed(tr("The disk did not confirm the file's new name"), error, FileContent::New);
    return FileResult::success(FileContent::New);
}

QString FileReplacer::temporaryPrefix() {
    // Hidden, so that nobody takes it for a set, and within the folder's name limit: the
    // target's name is cut where it would not fit.
    int limit = UsualNameLimit;
    if (m_files.nameLimit(QFileInfo(m_path).absolutePath(), limit) != 0)
        limit = UsualNameLimit;
    const int room = limit - 2 - RandomLetters - int(TemporaryEnd.size());
    return QLatin1Char('.') + nameCutToBytes(QFileInfo(m_path).fileName(), room) + QLatin1Char('.');
}

int FileReplacer::createNewFile(int& handle, QString& name) {
    // A new file starts private; it takes the old one's permissions before any byte.
    const uint permissions = m_existed ? 0600 : 0666;
    const QString prefix = QDir(QFileInfo(m_path).absolutePath()).filePath(temporaryPrefix());
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        name = prefix;
        for (int i = 0; i < RandomLetters; ++i)
            name +=
                QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)]);
        name += TemporaryEnd;
        error = m_files.createNew(name, permissions, handle);
    }
    return error;
}

// What a killed save of the same file left behind; a file another save is still writing
// is locked, and stays.
void FileReplacer::removeStaleTemporaries() {
    const QDir folder(QFileInfo(m_path).absolutePath());
    QStringList names;
    if (m_files.listFolder(folder.path(), names) != 0)
        return; // a folder that may not be read keeps them
    const QString prefix = temporaryPrefix();
    for (const QString& name : std::as_const(names)) {
        if (isTemporaryName(name, prefix))
            m_files.removeUnused(folder.filePath(name));
    }
}

FileResult FileReplacer::inPlace() {
    int handle = -1;
    int error = m_files.openForWriting(m_path, handle);
    if (error != 0)
        return failed(tr("The file could not be opened for writing"), error, FileContent::Old);
    QByteArray oldBytes; // all of them, for the recovery copy
    if ((error = m_files.read(handle, 0, m_old.size, oldBytes)) != 0) {
        m_files.close(handle);
        return failed(tr("The file could not be read"), error, FileContent::Old);
    }
    // Bytes that stay the same are not written again, so an append leaves the old ones be.
    const qsizetype common = qMin(oldBytes.size(), m_bytes.size());
    qsizetype from = 0;
    while (from < common && oldBytes[from] == m_bytes[from])
        ++from;
    if (from == oldBytes.size() && from == m_bytes.size()) {
        m_files.close(handle);
        return FileResult::success(FileContent::New);
    }
    // A copy from an earlier change is never written over, nor stands in for this one's.
    QByteArray kept; // the last whole content, where a change before this one was cut short
    if (FileResult settled = settleRecoveryCopy(oldBytes, true, &kept); !settled.ok) {
        m_files.close(handle);
        return settled;
    }
    // A write in place cannot be undone by a kill or a power cut; the copy can.
    const bool standsIn = !kept.isNull();
    if ((error = RecoveryCopy::keep(m_files, m_path, standsIn ? kept : oldBytes, m_bytes,
                                    standsIn)) != 0) {
        m_files.close(handle);
        if (const QString why = RecoveryCopy::folderRefusal(); !why.isEmpty())
            return FileResult::failure(
                tr("Its old content could not be kept in a recovery copy before it was "
                   "changed, so it was left as it was.") +
                QLatin1Char('\n') + why);
        return failed(tr("Its old content could not be kept in a recovery copy before it was "
                         "changed"),
                      error, FileContent::Old);
    }

    // From here on, any failure keeps the copy: what the disk holds is not confirmed.
    QString step = tr("Writing to the disk failed");
    error = m_files.write(handle, from, QByteArrayView(m_bytes).sliced(from));
    if (error == 0 && oldBytes.size() > m_bytes.size()) {
        step = tr("The file could not be cut to its new length");
        error = m_files.truncate(handle, m_bytes.size());
    }
    if (error != 0) {
        const FileContent content = putOldBytesBack(handle, from, oldBytes);
        m_files.close(handle);
        // The change is over and the file as it was: the copy is of nothing in progress,
        // unless it is the way back from an earlier change.
        if (content == FileContent::Old && !standsIn)
            RecoveryCopy::discard(m_files, m_path);
        return failed(step, error, content);
    }
    if ((error = m_files.syncDataFully(handle)) != 0 && !syncUnsupported(error)) {
        m_files.close(handle);
        return failed(tr("The disk did not confirm the write"), error, FileContent::New);
    }
    if ((error = m_files.close(handle)) != 0)
        return failed(tr("The disk did not confirm the write"), error, FileContent::New);
    RecoveryCopy::discard(m_files, m_path);
    return FileResult::success(FileContent::New);
}

FileResult FileReplacer::settleRecoveryCopy(const QByteArray& current, bool inPlace,
                                            QByteArray* keptContent) {
    const RecoveryCopy::Found found = RecoveryCopy::find(m_path, current);
    switch (found.state) {
    case RecoveryCopy::Found::State::None:
        break;
    case RecoveryCopy::Found::State::Settled:
        RecoveryCopy::discard(m_files, m_path);
        break;
    case RecoveryCopy::Found::State::Kept:
        // New content made from a torn file would keep the tear; a whole new content
        // does not, and the copy stays its way back until it is on the disk.
        if (m_change || !keptContent)
            return FileResult::failure(
                tr("When the file was last changed, the program was stopped before the change "
                   "was complete, and a copy of what it held before was kept. Open the file to "
                   "choose whether to put that copy back; until then it is not changed.\n"
                   "The file was left as it was."));
        *keptContent = found.oldContent;
        break;
    case RecoveryCopy::Found::State::Untrusted:
        // Left alone; only a change in place needs a copy of its own.
        if (inPlace)
            return FileResult::failure(
                tr("Its old content could not be kept in a recovery copy before it was "
                   "changed, so it was left as it was.") +
                QLatin1Char('\n') + found.why);
        break;
    }
    return FileResult::success();
}

FileContent FileReplacer::putOldBytesBack(int handle, qsizetype from, const QByteArray& oldBytes) {
    if (from < oldBytes.size() &&
        m_files.write(handle, from, QByteArrayView(oldBytes).sliced(from)) != 0)
        return FileContent::Damaged;
    if (oldBytes.size() < m_bytes.size() && m_files.truncate(handle, oldBytes.size()) != 0)
        return FileContent::Damaged;
    m_files.syncDataFully(handle); // the old bytes are back whether or not the disk confirms it
    return FileContent::Old;
}

FileResult FileReplacer::failed(const QString& step, int error, FileContent content) const {
    FileResult result = FileResult::systemFailure(step, error, content, m_existed);
    if (content == FileContent::Damaged)
        result.error += QLatin1Char('\n') +
                        tr("A copy of its old content was kept, and is offered when the file is "
                           "next opened.");
    return result;
}
