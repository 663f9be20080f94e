// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "childprocess.h"
#include "core/import/anycardsetfile.h"
#include "kvtmlfixtures.h"
#include "tests/support/testfiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <ctime>
#include <sys/resource.h>
#include <unistd.h>

// Files made to cost the loader time or memory: each is refused or loaded within a
// second and 200 MB, in a child process that a hang or a runaway allocation cannot take
// the test down with.

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true; // its shadow memory needs far more address space
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

constexpr qint64 MostMilliseconds = Sanitized ? 10'000 : 1'000;

// What this process has had of the processors, in milliseconds.
qint64 processorMilliseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}
constexpr rlim_t MostMemory = 200 * 1024 * 1024;

// The size of the process's address space now, from the first field of /proc/self/statm.
rlim_t mappedBytes() {
    FILE* statm = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    if (statm) {
        if (std::fscanf(statm, "%lu", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    return static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE));
}

QByteArray repeated(const QByteArray& part, qsizetype times) {
    QByteArray bytes;
    bytes.reserve(part.size() * times);
    for (qsizetype i = 0; i < times; ++i)
        bytes += part;
    return bytes;
}

// An element of count attributes before the card.
QByteArray elementWithAttributes(int count) {
    return twoLanguageVocabulary("<entry" + manyAttributes(count) + "/>" +
                                 vocabularyEntry("dog", "Hund"));
}

// Elements depth deep in all, the card outside them.
QByteArray nested(int depth) {
    const int lessons = depth - 2; // inside <kvtml> and <entries>
    return twoLanguageVocabulary(repeated("<lesson>", lessons) + repeated("</lesson>", lessons) +
                                 vocabularyEntry("dog", "Hund"));
}

// A header that names columns 1 to count as holding no card text, and a line whose two
// fields after those are the card.
QByteArray manyOtherColumns(int count) {
    QByteArray bytes = "#separator:tab\n";
    for (int i = 1; i <= count; ++i)
        bytes += "#guid column:" + QByteArray::number(i) + "\n";
    return bytes + repeated("x\t", count) + "dog\tHund\n";
}

QByteArray utf16(const QString& text, bool littleEndian) {
    QByteArray bytes;
    for (const QChar c : text) {
        const char low = char(c.unicode() & 0xFF);
        const char high = char(c.unicode() >> 8);
        bytes += littleEndian ? QByteArray{&low, 1} + QByteArray{&high, 1}
                              : QByteArray{&high, 1} + QByteArray{&low, 1};
    }
    return bytes;
}

} // namespace

class TestHostileFiles : public QObject {
    Q_OBJECT
private slots:
    void refusedOrLoadedQuickly_data();
    void refusedOrLoadedQuickly();
};

void TestHostileFiles::refusedOrLoadedQuickly_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("refusal"); // a part of the message; empty: loads dog/Hund

    QTest::newRow("80,000 attributes on one element")
        << "many.kvtml" << elementWithAttributes(80'000) << "more than 256 attributes";
    QTest::newRow("a million attributes on one element")
        << "many.kvtml" << elementWithAttributes(1'000'000) << "more than 256 attributes";
    QTest::newRow("256 attributes on one element")
        << "some.kvtml" << elementWithAttributes(256) << "";
    QTest::newRow("a start tag of 4 MB")
        << "long.kvtml"
        << twoLanguageVocabulary("<entry a=\"" + QByteArray(4 * 1024 * 1024, 'x') + "\"/>" +
                                 vocabularyEntry("dog", "Hund"))
        << "longer than 16 KB";
    QTest::newRow("16 MiB of unclosed tags")
        << "open.kvtml"
        << "<kvtml>" + repeated("<a>", 16 * 1024 * 1024 / 3 - 3) << "nested more than 64 deep";
    QTest::newRow("elements 65 deep") << "deep.kvtml" << nested(65) << "nested more than 64 deep";
    QTest::newRow("elements 64 deep") << "deep.kvtml" << nested(64) << "";
    // An empty element closes itself: a hundred in a row nest no deeper than one.
    QTest::newRow("a hundred empty elements")
        << "empty.kvtml"
        << twoLanguageVocabulary(repeated("<lesson/>", 100) + vocabularyEntry("dog", "Hund")) << "";
    QTest::newRow("200,000 columns that hold no card text")
        << "columns.txt" << manyOtherColumns(200'000) << "";
    QTest::newRow("a UTF-16 word list without its mark, little-endian")
        << "words.txt" << utf16(QStringLiteral("dog\tHund\r\n"), true) << "";
    QTest::newRow("a UTF-16 word list without its mark, big-endian")
        << "words.txt" << utf16(QStringLiteral("dog\tHund\r\n"), false) << "";
}

void TestHostileFiles::refusedOrLoadedQuickly() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(writeBytes(path, bytes));
    bytes.clear(); // not counted against the child's memory

    const auto limits = [] {
        ::alarm(60); // a hang ends as a dead child, not as a test that never ends
        // On top of what the process has mapped already (the test program, Qt), so that
        // the limit is what the load itself may take.
        const rlim_t limit = mappedBytes() + MostMemory;
        const rlimit memory{limit, limit};
        return Sanitized || ::setrlimit(RLIMIT_AS, &memory) == 0;
    };
    QString loaded;
    const auto result = runInChildProcess(limits, [&] {
        // The processor time the load takes, not the time on the clock: other tests
        // running at once on the machine must not make a quick load look slow.
        const qint64 started = processorMilliseconds();
        CardSet set;
        newCardSet(set);
        const LoadResult load = readAnyCardSetFile(path, set);
        const qint64 took = processorMilliseconds() - started;
        if (took > MostMilliseconds)
            return FileResult::failure(QStringLiteral("took %1 ms").arg(took));
        // Passed back as the error text: the refusal, or what was loaded.
        return FileResult{true,
                          load.ok ? set[1].trimmedFront() + QLatin1Char('/') + set[1].trimmedBack()
                                  : QStringLiteral("refused: ") + load.error,
                          false, FileContent::Old};
    });
    QVERIFY2(result, "the child died: out of memory, or killed after a hang");
    QVERIFY2(result->ok, qPrintable(result->error));
    if (refusal.isEmpty())
        QCOMPARE(result->error, QStringLiteral("dog/Hund"));
    else
        QVERIFY2(result->error.startsWith(QLatin1String("refused: ")) &&
                     result->error.contains(refusal),
                 qPrintable(result->error));
}

QTEST_GUILESS_MAIN(TestHostileFiles)
#include "test_hostilefiles.moc"
