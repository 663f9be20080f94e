#include "core/files/filereplacer.h"

#include "core/files/fileentry.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>

namespace {

// A file system that cannot sync has nothing to wait for; that is no failed write.
bool syncUnsupported(int error) {
    return error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
}

QString temporaryName(const QString& path) {
    static const char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString name = path + QLatin1Char('.');
    for (int i = 0; i < 6; ++i)
        name += QLatin1Char(Letters[QRandomGenerator::global()->bounded(int(sizeof Letters) - 1)]);
    return name;
}

} // namespace

FileReplacer::FileReplacer(FileOperations& files)
    : m_files(files) {}

FileResult FileReplacer::replace(const QString& path, const QByteArray& bytes) {
    m_path = path;
    m_bytes = bytes;
    m_old = {};
    const int error = m_files.status(path, m_old);
    m_existed = error != ENOENT; // as far as anyone can tell
    if (error != 0 && error != ENOENT)
        return failed(tr("The file could not be examined"), error, FileContent::Old);
    if (m_existed && !m_old.ordinary)
        return FileResult::failure(notAnOrdinaryFile());
    if (m_existed && m_old.writeRefusal != 0)
        return failed(tr("The file may not be changed"), m_old.writeRefusal, FileContent::Old);
    return throughNewFile();
}

FileResult FileReplacer::throughNewFile() {
    int handle = -1;
    QString name;
    int error = createNewFile(handle, name);
    if ((error == EACCES || error == EPERM) && m_existed)
        return inPlace();
    if (error != 0)
        return failed(tr("A new file could not be made in its folder"), error, FileContent::Old);

    auto discard = [&](const QString& step, int why, bool open) {
        if (open)
            m_files.close(handle);
        m_files.remove(name);
        return failed(step, why, FileContent::Old);
    };
    if (m_existed && (error = m_files.setPermissions(handle, m_old.permissions)) != 0)
        return discard(tr("The new file could not be given the old one's permissions"), error,
                       true);
    if ((error = m_files.write(handle, 0, m_bytes)) != 0)
        return discard(tr("Writing to the disk failed"), error, true);
    if ((error = m_files.syncData(handle)) != 0 && !syncUnsupported(error))
        return discard(tr("The disk did not confirm the write"), error, true);
    if ((error = m_files.close(handle)) != 0)
        return discard(tr("The disk did not confirm the write"), error, false);
    if ((error = m_files.rename(name, m_path)) != 0)
        return discard(tr("The new file could not take the old one's name"), error, false);
    error = m_files.syncFolder(QFileInfo(m_path).absolutePath());
    if (error != 0 && !syncUnsupported(error))
        return failed(tr("The disk did not confirm the file's new name"), error, FileContent::New);
    return FileResult::success(FileContent::New);
}

int FileReplacer::createNewFile(int& handle, QString& name) {
    // A new file starts private; it takes the old one's permissions before any byte.
    const uint permissions = m_existed ? 0600 : 0666;
    int error = EEXIST;
    for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
        name = temporaryName(m_path);
        error = m_files.createNew(name, permissions, handle);
    }
    return error;
}

FileResult FileReplacer::inPlace() {
    int handle = -1;
    int error = m_files.openForWriting(m_path, handle);
    if (error != 0)
        return failed(tr("The file could not be opened for writing"), error, FileContent::Old);
    QByteArray oldBytes; // as far as the new ones reach: all that a change could overwrite
    if ((error = m_files.read(handle, 0, qMin(m_old.size, m_bytes.size()), oldBytes)) != 0) {
        m_files.close(handle);
        return failed(tr("The file could not be read"), error, FileContent::Old);
    }
    // Bytes that stay the same are not written again, so an append leaves the old ones be.
    qsizetype from = 0;
    while (from < oldBytes.size() && oldBytes[from] == m_bytes[from])
        ++from;

    QString step = tr("Writing to the disk failed");
    error = m_files.write(handle, from, QByteArrayView(m_bytes).sliced(from));
    if (error == 0 && m_old.size > m_bytes.size()) {
        step = tr("The file could not be cut to its new length");
        error = m_files.truncate(handle, m_bytes.size());
    }
    if (error != 0) {
        const FileContent content = putOldBytesBack(handle, from, oldBytes);
        m_files.close(handle);
        return failed(step, error, content);
    }
    if ((error = m_files.syncData(handle)) != 0 && !syncUnsupported(error)) {
        m_files.close(handle);
        return failed(tr("The disk did not confirm the write"), error, FileContent::New);
    }
    if ((error = m_files.close(handle)) != 0)
        return failed(tr("The disk did not confirm the write"), error, FileContent::New);
    return FileResult::success(FileContent::New);
}

FileContent FileReplacer::putOldBytesBack(int handle, qsizetype from, const QByteArray& oldBytes) {
    if (from < oldBytes.size() &&
        m_files.write(handle, from, QByteArrayView(oldBytes).sliced(from)) != 0)
        return FileContent::Damaged;
    if (m_old.size < m_bytes.size() && m_files.truncate(handle, m_old.size) != 0)
        return FileContent::Damaged;
    m_files.syncData(handle); // the old bytes are back whether or not the disk confirms it
    return FileContent::Old;
}

FileResult FileReplacer::failed(const QString& step, int error, FileContent content) const {
    return FileResult::systemFailure(step, error, content, m_existed);
}
