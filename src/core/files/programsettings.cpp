// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/programsettings.h"

#include "core/files/fileentry.h"
#include "core/files/filereplacer.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>

namespace {

// Settings live in memory as an ordered list of entries, with a second list of the changes made
// since the last successful save. Reads are answered from the entries; setting or removing a key
// alters them at once and records the change. A save replays those changes over what the file
// holds at that moment, so a key written meanwhile by another program survives unless a change
// here touches it. Construction reads the file first and then takes over a group from an older
// file beside it, as changes that the next save writes.
const QString StudyGroup = QStringLiteral("Study");

// Where a write really lands: links are followed, as a card-set save follows them.
QString finalTarget(const QString& path) {
    QFileInfo info(path);
    // The limit ends the walk when links form a ring; the path reached by then is returned, though
    // it is still a link.
    for (int hops = 0; info.isSymLink() && hops < 32; ++hops)
        info = QFileInfo(info.symLinkTarget());
    return info.filePath();
}

// The slash after the group must match too: "Study/Mode" is in "Study", but "Studying/Mode" and
// "Study" itself are not. An empty group holds every key. The size is compared first so that the
// index stays in range.
bool inGroup(const QString& key, const QString& group) {
    return group.isEmpty() ||
           (key.size() > group.size() && key.startsWith(group) && key.at(group.size()) == u'/');
}

// Only the ends are trimmed: "/Study/Mode/" becomes "Study/Mode". A key of nothing but slashes
// becomes empty, which setValue ignores but remove takes to mean every key.
QString withoutSlashes(QString key) {
    while (key.startsWith(u'/'))
        key.remove(0, 1);
    while (key.endsWith(u'/'))
        key.chop(1);
    return key;
}

} // namespace

QString ProgramSettings::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/mnemocards/mnemocards.ini");
}

ProgramSettings::ProgramSettings(FileOperations& files)
    : ProgramSettings(defaultPath(), files) {}

ProgramSettings::ProgramSettings(const QString& path, FileOperations& files)
    : m_path(path)
    , m_files(files) {
    m_readResult = FileResult::success();
    m_entries = readFile(m_path, m_files, m_readResult);
    takeOverStudyFile();
}

// Writes to the result only on failure, so the caller must set it to success beforehand. A missing
// file gives no entries and no failure.
QList<IniText::Entry> ProgramSettings::readFile(const QString& path, FileOperations& files,
                                                FileResult& result) {
    const QString target = finalTarget(path);
    FileStatus status;
    if (const int error = files.status(target, status)) {
        if (error != ENOENT)
            result =
                FileResult::systemFailure(tr("The settings file could not be examined"), error);
        return {};
    }
    // A folder or a pipe under the name holds no settings; opening a pipe would wait.
    if (!status.ordinary)
        return {};
    if (status.size > SizeLimit) {
        result = FileResult::failure(
            tr("The settings file %1 is too large to be a settings file of this program.")
                .arg(QDir::toNativeSeparators(path)));
        return {};
    }
    int handle = -1;
    if (const int error = files.openForReading(target, handle)) {
        result = FileResult::systemFailure(tr("The settings file could not be opened"), error);
        return {};
    }
    QByteArray bytes;
    const int error = files.read(handle, 0, SizeLimit + 1, bytes);
    files.close(handle); // only read from: closing cannot lose anything
    if (error != 0) {
        result = FileResult::systemFailure(tr("The settings file could not be read"), error);
        return {};
    }
    return IniText::parse(bytes);
}

void ProgramSettings::takeOverStudyFile() {
    // One key or subgroup already in the group is enough to leave the older file unread.
    if (!childKeys(StudyGroup).isEmpty() || !childGroups(StudyGroup).isEmpty())
        return;
    const QString older = QFileInfo(m_path).dir().filePath(QStringLiteral("study.ini"));
    FileResult ignored; // an older file that cannot be read is one there is nothing to take from
    for (const IniText::Entry& entry : readFile(older, m_files, ignored)) {
        if (!inGroup(entry.key, StudyGroup))
            continue;
        // The last field is onlyWhereMissing: if the settings file has gained this key by the time
        // of the save, the value there wins over the older one.
        const Change change{entry.key, entry.text, true};
        apply(change, m_entries);
        m_changes.append(change);
    }
}

// The pointer leads into m_entries, so it holds only until that list is next changed.
const IniText::Entry* ProgramSettings::find(const QString& key) const {
    const QString wanted = withoutSlashes(key);
    for (const IniText::Entry& entry : m_entries) {
        if (entry.key == wanted)
            return &entry;
    }
    return nullptr;
}

QVariant ProgramSettings::value(const QString& key, const QVariant& defaultValue) const {
    const IniText::Entry* entry = find(key);
    return entry ? IniText::value(entry->text) : defaultValue;
}

bool ProgramSettings::contains(const QString& key) const {
    return find(key) != nullptr;
}

void ProgramSettings::setValue(const QString& key, const QVariant& value) {
    const QString name = withoutSlashes(key);
    // Without this, apply would append an entry that has no name.
    if (name.isEmpty())
        return;
    const Change change{name, IniText::valueText(value), false};
    apply(change, m_entries);
    m_changes.append(change);
}

void ProgramSettings::remove(const QString& key) {
    const Change change{withoutSlashes(key), std::nullopt, false};
    apply(change, m_entries);
    m_changes.append(change);
}

// Used both for the entries in memory and for those read afresh by save, so that the two follow
// the same rules. A change without text is a removal: "Study" takes away the key "Study" and
// everything below it, and an empty key takes away all entries.
void ProgramSettings::apply(const Change& change, QList<IniText::Entry>& entries) {
    if (!change.text) {
        entries.removeIf([&](const IniText::Entry& entry) {
            return change.key.isEmpty() || entry.key == change.key ||
                   inGroup(entry.key, change.key);
        });
        return;
    }
    // A known key keeps its place in the list; a new one goes to the end.
    for (IniText::Entry& entry : entries) {
        if (entry.key == change.key) {
            if (!change.onlyWhereMissing)
                entry.text = *change.text;
            return;
        }
    }
    entries.append({change.key, *change.text});
}

QStringList ProgramSettings::childKeys(const QString& group) const {
    const QString prefix = withoutSlashes(group);
    // The slash is skipped as well: for "Study" this is 6, so "Study/Mode" leaves "Mode".
    const qsizetype skip = prefix.isEmpty() ? 0 : prefix.size() + 1;
    QStringList keys;
    for (const IniText::Entry& entry : m_entries) {
        // Keys deeper down are left out: of "Study/Mode" and "Study/Cards/New", only "Mode" is
        // listed.
        if (inGroup(entry.key, prefix) && !entry.key.sliced(skip).contains(u'/'))
            keys.append(entry.key.sliced(skip));
    }
    return keys;
}

QStringList ProgramSettings::childGroups(const QString& group) const {
    const QString prefix = withoutSlashes(group);
    const qsizetype skip = prefix.isEmpty() ? 0 : prefix.size() + 1;
    QStringList groups;
    for (const IniText::Entry& entry : m_entries) {
        if (!inGroup(entry.key, prefix))
            continue;
        const QString rest = entry.key.sliced(skip);
        const qsizetype slash = rest.indexOf(u'/');
        // No slash (-1) means a key directly in the group, and a slash at 0 would give a group
        // without a name. With "Study/Cards/New" and "Study/Cards/Old", "Cards" is listed once.
        if (slash > 0 && !groups.contains(rest.first(slash)))
            groups.append(rest.first(slash));
    }
    return groups;
}

FileResult ProgramSettings::save() {
    // With nothing changed, neither the folder nor the file is touched.
    if (m_changes.isEmpty())
        return FileResult::success();
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QDir().mkpath(folder))
        return FileResult::failure(
            tr("The folder %1 could not be created.").arg(QDir::toNativeSeparators(folder)));
    const QString target = finalTarget(m_path);
    if (const auto why = notAFile(QFileInfo(target)))
        return FileResult::failure(*why);
    FileStatus status;
    // A failing status call does not stop the save, since on a first save there is no file yet.
    if (m_files.status(target, status) == 0 && status.size > SizeLimit)
        return FileResult::failure(
            tr("The settings file %1 is too large to be a settings file of this program, so it "
               "was left as it is.")
                .arg(QDir::toNativeSeparators(m_path)));

    // Kept outside the function below so that the merged entries are still there once the file has
    // been written.
    QList<IniText::Entry> merged;
    // Made from the file as it is once no other writer of this program is at work on it.
    const auto withChanges = [&](const QByteArray& old, QByteArray& bytes) {
        if (old.size() > SizeLimit)
            return FileResult::failure(
                tr("The settings file %1 is too large to be a settings file of this program, "
                   "so it was left as it is.")
                    .arg(QDir::toNativeSeparators(m_path)));
        merged = IniText::parse(old);
        // Order matters: a key set and then removed must end up gone, and one removed and then set
        // must end up present.
        for (const Change& change : std::as_const(m_changes))
            apply(change, merged);
        bytes = IniText::format(merged);
        return FileResult::success();
    };
    FileResult result = FileReplacer(m_files).change(target, withChanges);
    // After a failure both lists stay as they are, so the values still read as set and a later
    // save tries the same changes again. After a success the entries also take in what others had
    // written to the file.
    if (result.ok) {
        m_entries = merged;
        m_changes.clear();
    }
    return result;
}
