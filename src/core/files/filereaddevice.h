// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/fileoperations.h"

#include <QIODevice>

// A file read through FileOperations as a sequential device, so that every reader goes
// through the same calls as the writes do and a test can make any of them fail. Each
// read of the device is one read call; errorString() then names the system's reason.
class FileReadDevice : public QIODevice {
public:
    explicit FileReadDevice(FileOperations& files);
    ~FileReadDevice() override;

    // Opens the file at path; false, with the reason in errorString(), when it cannot.
    bool openFile(const QString& path);
    void close() override;

    bool isSequential() const override { return true; }
    // The size the file had when it was opened; -1 when the system did not tell it.
    qint64 fileSize() const { return m_size; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    void setSystemError(const QString& step, int error);

    FileOperations& m_files;
    int m_handle = -1;
    qint64 m_offset = 0;
    qint64 m_size = -1;
};
