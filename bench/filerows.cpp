#include "filerows.h"

#include "core/files/cardsetfile.h"
#include "core/files/posixfileoperations.h"
#include "pairedtimer.h"
#include "sampleset.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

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
                 const std::function<void()>& floor, double goal) {
    timeInTurn(Warmups, ours, floor);
    const PairedTimes times = timeInTurn(Pairs, ours, floor);
    const double oursMedian = median(times.ours);
    const double floorMedian = median(times.floor);
    return {work,
            formatSeconds(oursMedian),
            formatSeconds(floorMedian),
            {Ratio{QString(), oursMedian / floorMedian, goal}},
            QString()};
}

} // namespace

BenchRow loadRow(const QDir& folder) {
    const QString path = folder.filePath(QStringLiteral("load.crd"));
    if (!writeCardSetFile(path, sampleCardSet(SampleAlphabet::Windows1252)).ok)
        qFatal("The card set to load could not be written to %s", qPrintable(path));

    auto loaded = std::make_unique<CardSet>(); // the program's one set, made once
    qsizetype seen = 0;
    auto ours = [&]() {
        if (!readCardSetFile(path, *loaded).ok)
            qFatal("The card set could not be read");
        seen += loaded->count();
    };
    auto floor = [&]() {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("The card set could not be opened");
        QStringDecoder decoder("windows-1252");
        const QString text = decoder.decode(file.readAll());
        seen += text.split(QStringLiteral("\r\n")).size();
    };
    BenchRow row = fileRow(QStringLiteral("load %1 cards of %2 characters, Windows-1252")
                               .arg(MaxCards)
                               .arg(CardTextLength),
                           ours, floor, 2.0);
    return seen > 0 ? row : BenchRow{};
}

BenchRow saveRow(const QDir& folder) {
    const CardSet set = sampleCardSet(SampleAlphabet::Windows1252);
    const QStringList lines = linesOf(set);
    const QString oursPath = folder.filePath(QStringLiteral("save-ours.crd"));
    const QString floorPath = folder.filePath(QStringLiteral("save-floor.crd"));
    NoSyncFileOperations files;

    auto ours = [&]() {
        if (!writeCardSetFile(oursPath, set, files).ok)
            qFatal("The card set could not be saved");
    };
    auto floor = [&]() {
        QStringEncoder encoder("windows-1252");
        const QByteArray bytes =
            encoder.encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        QSaveFile file(floorPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
            qFatal("The floor's file could not be saved");
    };
    BenchRow row =
        fileRow(QStringLiteral("save the same set (without the sync)"), ours, floor, 1.2);
    QFile oursFile(oursPath), floorFile(floorPath);
    if (!oursFile.open(QIODevice::ReadOnly) || !floorFile.open(QIODevice::ReadOnly) ||
        oursFile.readAll() != floorFile.readAll())
        qFatal("The program and the floor did not write the same bytes");
    return row;
}
