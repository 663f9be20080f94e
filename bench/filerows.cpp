// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "filerows.h"

#include "core/files/cardsetfile.h"
#include "core/files/posixfileoperations.h"
#include "core/import/anycardsetfile.h"
#include "pairedtimer.h"
#include "sampleset.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QXmlStreamReader>

#include <functional>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int Warmups = 200;
constexpr int Pairs = 4000;

// The system's own file operations but for the two waits for the disk, so that the row
// times what the program does rather than what the disk does.
class NoSyncFileOperations : public PosixFileOperations {
public:
    int syncData(int) override { return 0; }
    int syncFolder(const QString&) override { return 0; }
};

// The file's lines as a bare program would hold them: the header's and each card's two
// texts, trailing spaces removed.
QStringList linesOf(const CardSet& set) {
    QStringList lines;
    for (int i = 0; i <= set.count(); ++i)
        lines << set[i].trimmedFront() << set[i].trimmedBack();
    return lines;
}

BenchRow fileRow(const QString& work, const std::function<void()>& ours,
                 const std::function<void()>& floor, double goal, int pairs = Pairs,
                 int warmups = Warmups) {
    timeInTurn(warmups, ours, floor);
    const PairedTimes times = timeInTurn(pairs, ours, floor);
    const double oursMedian = median(times.ours);
    const double floorMedian = median(times.floor);
    return {work,
            formatSeconds(oursMedian),
            formatSeconds(floorMedian),
            {Ratio{QString(), oursMedian / floorMedian, goal, QString()}},
            QString()};
}

QByteArray readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("%s could not be opened", qPrintable(path));
    return file.readAll();
}

void writeWhole(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("%s could not be written", qPrintable(path));
}

// The floor of a save without syncs: the bytes into a new file beside the target, which
// then takes the target's name; no more.
void saveWithoutSync(const QString& path, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    const QByteArray temporary = name + ".new";
    const int handle =
        ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (handle < 0 || ::write(handle, bytes.constData(), size_t(bytes.size())) != bytes.size() ||
        ::close(handle) != 0 || ::rename(temporary.constData(), name.constData()) != 0)
        qFatal("The floor's file could not be saved");
}

// The floor of a save with syncs: QSaveFile (which syncs the file), then a sync of the
// folder, as a save that survives a power cut needs.
void saveWithSync(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        qFatal("The floor's file could not be saved");
    const int folder =
        ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_CLOEXEC);
    if (folder < 0 || ::fsync(folder) != 0 || ::close(folder) != 0)
        qFatal("The floor's folder could not be synced");
}

void checkSameBytes(const QString& oursPath, const QString& floorPath) {
    if (readWhole(oursPath) != readWhole(floorPath))
        qFatal("The program and the floor did not write the same bytes");
}

QByteArray sampleBytes(const CardSet& set, const char* encoding) {
    QStringEncoder encoder(encoding);
    return encoder.encode(linesOf(set).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// Reading a file into the program's one set (made once) against a floor that gives how
// much it saw; a floor that saw nothing would mean it did no work.
BenchRow readingRow(const QString& work, const std::function<bool(CardSet&)>& read,
                    const std::function<qsizetype()>& floorPass, double goal, int pairs = Pairs,
                    int warmups = Warmups) {
    auto loaded = std::make_unique<CardSet>();
    qsizetype seen = 0;
    auto ours = [&]() {
        if (!read(*loaded))
            qFatal("The benchmark's file could not be read");
        seen += loaded->count();
    };
    auto floor = [&]() {
        seen += floorPass();
    };
    BenchRow row = fileRow(work, ours, floor, goal, pairs, warmups);
    return seen > 0 ? row : BenchRow{};
}

// Opening another program's file as a set, as the open dialogs do.
BenchRow importRow(const QString& path, const QString& work,
                   const std::function<qsizetype()>& floorPass, double goal) {
    return readingRow(
        work, [&path](CardSet& set) { return readAnyCardSetFile(path, set).ok; }, floorPass, goal,
        15, 2);
}

} // namespace

BenchRow loadRow(const QDir& folder) {
    const QString path = folder.filePath(QStringLiteral("load.crd"));
    if (!writeCardSetFile(path, sampleCardSet(SampleAlphabet::Windows1252)).ok)
        qFatal("The card set to load could not be written to %s", qPrintable(path));

    const auto read = [&path](CardSet& set) {
        return readCardSetFile(path, set).ok;
    };
    // Floor: read the whole file, decode it, split it into lines.
    const auto floor = [&path]() {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("The card set could not be opened");
        QStringDecoder decoder("windows-1252");
        const QString text = decoder.decode(file.readAll());
        return text.split(QStringLiteral("\r\n")).size();
    };
    return readingRow(QStringLiteral("load %1 cards of %2 characters, Windows-1252")
                          .arg(MaxCards)
                          .arg(CardTextLength),
                      read, floor, 2.0);
}

BenchRow loadUtf8Row(const QDir& folder) {
    const QString path = folder.filePath(QStringLiteral("load-utf8.crd"));
    if (!writeCardSetFile(path, sampleCardSet(SampleAlphabet::BeyondWindows1252)).ok)
        qFatal("The card set to load could not be written to %s", qPrintable(path));
    if (!readWhole(path).startsWith("\xEF\xBB\xBF"))
        qFatal("The UTF-8 sample was not saved as UTF-8");

    const auto read = [&path](CardSet& set) {
        return readCardSetFile(path, set).ok;
    };
    // Floor: read, decode the whole buffer after its byte-order mark, split into lines.
    const auto floor = [&path]() {
        const QByteArray bytes = readWhole(path);
        const QString text = QString::fromUtf8(QByteArrayView(bytes).sliced(3));
        return text.split(QStringLiteral("\r\n")).size();
    };
    return readingRow(
        QStringLiteral("load %1 cards of %2 characters, UTF-8").arg(MaxCards).arg(CardTextLength),
        read, floor, 1.2);
}

BenchRow saveRow(const QDir& folder) {
    const CardSet set = sampleCardSet(SampleAlphabet::Windows1252);
    const QString oursPath = folder.filePath(QStringLiteral("save-ours.crd"));
    const QString floorPath = folder.filePath(QStringLiteral("save-floor.crd"));
    NoSyncFileOperations files;

    auto ours = [&]() {
        if (!writeCardSetFile(oursPath, set, files).ok)
            qFatal("The card set could not be saved");
    };
    auto floor = [&]() {
        saveWithoutSync(floorPath, sampleBytes(set, "windows-1252"));
    };
    BenchRow row = fileRow(QStringLiteral("save the same set, neither side waiting for the disk"),
                           ours, floor, 1.2);
    checkSameBytes(oursPath, floorPath);
    return row;
}

BenchRow syncedSaveRow(const QDir& diskFolder) {
    const CardSet set = sampleCardSet(SampleAlphabet::Windows1252);
    const QString oursPath = diskFolder.filePath(QStringLiteral("save-ours.crd"));
    const QString floorPath = diskFolder.filePath(QStringLiteral("save-floor.crd"));

    auto ours = [&]() {
        if (!writeCardSetFile(oursPath, set).ok)
            qFatal("The card set could not be saved");
    };
    auto floor = [&]() {
        saveWithSync(floorPath, sampleBytes(set, "windows-1252"));
    };
    // The disk's waits vary far more than the work: fewer pairs, each one slow.
    BenchRow row = fileRow(QStringLiteral("save the same set on the real disk, both sides syncing"),
                           ours, floor, 1.2, 101, 5);
    checkSameBytes(oursPath, floorPath);
    return row;
}

BenchRow tabSeparatedImportRow(const QDir& folder) {
    const QString path = folder.filePath(QStringLiteral("import.txt"));
    // Just under the 16 MiB a file may hold: short records, as a large exported deck has.
    QByteArray bytes = "#separator:tab\n#html:false\n";
    for (int i = 0; bytes.size() < 16'000'000; ++i)
        bytes += "word number " + QByteArray::number(i) + "\tWort Nummer " + QByteArray::number(i) +
                 "\n";
    writeWhole(path, bytes);

    // Floor: read, decode, split into lines and each line into its fields.
    return importRow(
        path,
        QStringLiteral("open a 16 MiB tab-separated word list (%1 records)")
            .arg(bytes.count('\n') - 2),
        [&path]() {
            qsizetype seen = 0;
            const QString text = QString::fromUtf8(readWhole(path));
            for (QStringView line : QStringView(text).split(u'\n'))
                seen += line.split(u'\t').size();
            return seen;
        },
        1.5);
}

BenchRow vocabularyImportRow(const QDir& folder) {
    const QString path = folder.filePath(QStringLiteral("import.kvtml"));
    QByteArray bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\">\n"
                       "<information><title>Bench</title></information>\n<identifiers>"
                       "<identifier id=\"0\"><name>English</name></identifier>"
                       "<identifier id=\"1\"><name>Deutsch</name></identifier></identifiers>\n"
                       "<entries>\n";
    for (int i = 0; bytes.size() < 5'000'000; ++i)
        bytes += "<entry id=\"" + QByteArray::number(i) +
                 "\"><translation id=\"0\"><text>word number " + QByteArray::number(i) +
                 "</text></translation><translation id=\"1\"><text>Wort Nummer " +
                 QByteArray::number(i) +
                 "</text><comment>ein Hinweis</comment></translation>"
                 "</entry>\n";
    bytes += "</entries>\n</kvtml>\n";
    writeWhole(path, bytes);

    // Floor: one pass of QXmlStreamReader over the file, every token read.
    return importRow(
        path, QStringLiteral("open a 5 MB vocabulary file"),
        [&path]() {
            qsizetype seen = 0;
            QXmlStreamReader xml(readWhole(path));
            while (!xml.atEnd())
                seen += xml.readNext();
            if (xml.hasError())
                qFatal("The floor could not read the vocabulary file");
            return seen;
        },
        1.2);
}
