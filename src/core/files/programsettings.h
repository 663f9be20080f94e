// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/fileoperations.h"
#include "core/files/fileresult.h"
#include "core/files/initext.h"

#include <QCoreApplication>
#include <QStringList>
#include <QVariant>

#include <optional>

// The program's own settings, everything that is not one of the items of the shared
// settings file: one file, "mnemocards.ini" beside that one, in the INI form that QSettings
// writes (so a file an older version wrote reads the same). Used like QSettings, with keys
// such as "Group/Key", except that nothing is written until save(), which tells whether it
// was.
//
// The file is read when the store is made. save() writes through the same safe replace as
// card sets (FileReplacer): a failure anywhere leaves the old file whole. It reads the file
// again under the replace's lock and writes this store's own changes over what is there
// then, so that two programs saving at once keep each other's keys; only a key that both
// changed ends up as the one that saved last has it.
//
// Where the file does not yet hold study settings, those of "study.ini" beside it (where an
// older version kept them) are taken over: they read as if the file had them, and the next
// save writes them into it. study.ini itself is left as it is.
class ProgramSettings {
    Q_DECLARE_TR_FUNCTIONS(ProgramSettings)

public:
    // The file in the program's configuration folder, where QSettings kept it.
    static QString defaultPath();

    explicit ProgramSettings(FileOperations& files = systemFileOperations());
    ProgramSettings(const QString& path, FileOperations& files);

    QString fileName() const { return m_path; }
    // Whether the file could be read when the store was made; a missing file, or one that
    // is not an ordinary file, reads as empty and is no failure.
    const FileResult& readResult() const { return m_readResult; }

    QVariant value(const QString& key, const QVariant& defaultValue = {}) const;
    bool contains(const QString& key) const;
    void setValue(const QString& key, const QVariant& value);
    // The key, and every key of the group of that name; the empty key removes all.
    void remove(const QString& key);
    // The keys and groups directly in group ("" for the top), in the file's order.
    QStringList childKeys(const QString& group = {}) const;
    QStringList childGroups(const QString& group = {}) const;

    // Writes the changes made since the store was made or last saved; nothing to write is
    // a success. On failure the changes stay, to be saved again.
    FileResult save();

    // Files larger than this are no settings file of this program: they are neither read
    // into memory nor written over.
    static constexpr qint64 SizeLimit = 4 * 1024 * 1024;

private:
    struct Change {
        QString key;
        std::optional<QByteArray> text; // none: removed
        bool onlyWhereMissing = false;  // taken over from study.ini
    };

    static QList<IniText::Entry> readFile(const QString& path, FileOperations& files,
                                          FileResult& result);
    void takeOverStudyFile();
    static void apply(const Change& change, QList<IniText::Entry>& entries);
    const IniText::Entry* find(const QString& key) const;

    QString m_path;
    FileOperations& m_files;
    FileResult m_readResult;
    QList<IniText::Entry> m_entries; // what was read, with the changes applied
    QList<Change> m_changes;         // not written yet
};
