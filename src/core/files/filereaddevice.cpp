// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/filereaddevice.h"

#include <QCoreApplication>

#include <cstring>

FileReadDevice::FileReadDevice(FileOperations& files)
    : m_files(files) {}

FileReadDevice::~FileReadDevice() {
    close();
}

void FileReadDevice::setSystemError(const QString& step, int error) {
    //: The step that failed and the system's reason.
    setErrorString(QCoreApplication::translate("FileReadDevice", "%1: %2.")
                       .arg(step, QString::fromLocal8Bit(std::strerror(error))));
}

bool FileReadDevice::openFile(const QString& path) {
    close();
    if (const int error = m_files.openForReading(path, m_handle)) {
        m_handle = -1;
        setSystemError(
            QCoreApplication::translate("FileReadDevice", "The file could not be opened"), error);
        return false;
    }
    FileStatus status;
    m_size = m_files.status(path, status) == 0 ? status.size : -1;
    m_offset = 0;
    // Unbuffered: each read of a reader is one read call, so a failure lands where it is made.
    return open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

void FileReadDevice::close() {
    if (m_handle >= 0) {
        m_files.close(m_handle); // only read from: closing cannot lose anything
        m_handle = -1;
    }
    if (isOpen())
        QIODevice::close();
}

qint64 FileReadDevice::readData(char* data, qint64 maxSize) {
    QByteArray bytes;
    if (const int error = m_files.read(m_handle, m_offset, maxSize, bytes)) {
        setSystemError(QCoreApplication::translate("FileReadDevice", "The file could not be read"),
                       error);
        return -1;
    }
    std::memcpy(data, bytes.constData(), size_t(bytes.size()));
    m_offset += bytes.size();
    return bytes.size();
}

qint64 FileReadDevice::writeData(const char*, qint64) {
    return -1; // opened for reading only
}
