// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/cardsetfile.h"
#include "core/files/settingsfile.h"
#include "core/files/textitemreader.h"
#include "core/import/anycardsetfile.h"
#include "core/import/delimitedtextfile.h"
#include "core/import/importnotice.h"
#include "core/import/vocabularyfile.h"
#include "failingfileoperations.h"
#include "tests/support/markingtranslator.h"
#include "tests/support/testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

using Step = FailingFileOperations::Step;

namespace {

// size: the file is then made that long, the rest zeros.
bool writeFile(const QString& path, const QByteArray& bytes, qint64 size = -1) {
    // Growing the file by resize keeps the huge test files out of memory; a negative size leaves
    // the bytes as written.
    return writeBytes(path, bytes) && (size < 0 || QFile::resize(path, size));
}

CardSet twoCards(const QString& text = QStringLiteral("word")) {
    CardSet set;
    set.header().setFront(QStringLiteral("English"));
    set.header().setBack(QStringLiteral("German"));
    for (int card = 1; card <= 2; ++card) {
        set[card].setFront(text);
        set[card].setBack(text);
    }
    set.setCount(2);
    return set;
}

// A save of two cards over a file of three, with the given calls failing.
QString saveFailure(const QString& path, const QList<std::pair<Step, int>>& failing) {
    // Three cards with longer texts make the old file bigger than the new one, so that a save in
    // place has something to cut off and Step::Truncate comes into play.
    CardSet old = twoCards(QStringLiteral("an old word that is longer"));
    old.setCount(3);
    if (!writeCardSetFile(path, old).ok)
        return QStringLiteral("<the old file could not be written>");
    FailingFileOperations files;
    // call counts from 1 and says which call of that step fails. CreateNew is refused with EACCES,
    // which sends the save on to overwrite the old file in place; the other steps get EIO, a plain
    // input/output error.
    for (const auto& [step, call] : failing)
        files.fail(step, call, step == Step::CreateNew ? EACCES : EIO);
    return writeCardSetFile(path, twoCards(), files).error;
}

} // namespace

// The texts that core puts together for the user, produced with a translation that
// marks every text: each must be translated as a whole, the system's reason and the
// file names aside.
class TestTranslatedMessages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void messagesAreTranslated();
    void systemFailuresAreTranslated();

private:
    // The application keeps just a pointer to it, so it has to live until cleanupTestCase() takes
    // it out.
    MarkingTranslator m_translator;
};

void TestTranslatedMessages::initTestCase() {
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
}

void TestTranslatedMessages::cleanupTestCase() {
    QCoreApplication::removeTranslator(&m_translator);
}

// Builds a file or folder for each kind of refusal, gathers the texts that core returns and checks
// them together afterwards, so that one unmarked text does not hide the others.
void TestTranslatedMessages::messagesAreTranslated() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto path = [&dir](const char* name) {
        return dir.filePath(QString::fromUtf8(name));
    };
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.txt")));
    const QString pipe = path("pipe");
    // A pipe without a writer blocks a plain open for reading, so a reader that opened it before
    // looking at its type would hang here.
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QVERIFY(writeFile(path("empty.crd"), {}));
    QVERIFY(writeFile(path("empty.txt"), {}));
    // Starts with a good line of two items and goes on with zeros to 4096 bytes beyond the limit;
    // zeros.txt below is over it by one byte.
    QVERIFY(writeFile(path("zeros.crd"), "\"a\",\"b\"\r\n", TextItemReader::ReadLimit + 4096));
    QVERIFY(writeFile(path("zeros.txt"), {}, TextItemReader::ReadLimit + 1));
    QVERIFY(writeFile(path("huge.crd"), {}, 64 * 1024 * 1024 + 1));
    // Plain ASCII without a mark, so it counts as Windows-1252, which has no place for the U+65E5
    // appended below.
    QVERIFY(writeFile(path("latin.crd"), "English,German\r\nword,Wort\r\n"));
    QVERIFY(writeFile(path("html.kvtml"), "<?xml version=\"1.0\"?>\n<html/>\n"));
    QVERIFY(writeFile(path("broken.kvtml"), "<?xml version=\"1.0\"?>\n<kvtml><e>\n"));
    QVERIFY(writeFile(path("entities.kvtml"),
                      "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [<!ENTITY a \"b\">]>\n<kvtml/>\n"));
    QVERIFY(writeFile(path("untitled.txt"), "front\tback\n"));
    QVERIFY(writeFile(path("untitled.kvtml"), "<kvtml><e><o>dog</o><t>der Hund</t></e></kvtml>"));
    // A plain file where the settings path below needs a folder, so that "a file/sub" cannot be
    // made.
    QVERIFY(writeFile(path("a file"), "x"));

    CardSet set;
    const auto load = [&set](const QString& file) {
        return readCardSetFile(file, set).error;
    };
    const auto import = [&set](const QString& file) {
        return readAnyCardSetFile(file, set).error;
    };
    const auto lines = [](const QStringList& texts) {
        return texts.join(QLatin1Char('\n'));
    };
    CardSet newSet;
    newCardSet(newSet);
    // The set holds a file's titles just until the next load, so they are taken right after the
    // read. The read is the argument and has finished before the header is looked at.
    const auto titles = [&](const LoadResult& result) {
        return result.ok ? lines({set.header().trimmedFront(), set.header().trimmedBack()})
                         : result.error;
    };
    const QString untitledList = titles(readAnyCardSetFile(path("untitled.txt"), set));
    const QString untitledVocabulary = titles(readAnyCardSetFile(path("untitled.kvtml"), set));

    // Worked out in this order: the imports load into the same set.
    const QList<std::pair<const char*, QString>> texts = {
        {"load a folder", load(path("folder"))},
        {"load a pipe", load(pipe)},
        {"load an empty file", load(path("empty.crd"))},
        {"load a file far too large", load(path("zeros.crd"))},
        {"save to a pipe", writeCardSetFile(pipe, twoCards()).error},
        {"append to a folder", appendToCardSetFile(path("folder"), twoCards()).error},
        {"append to a huge file", appendToCardSetFile(path("huge.crd"), twoCards()).error},
        {"append what Windows-1252 cannot store",
         appendToCardSetFile(path("latin.crd"), twoCards(QStringLiteral("\u65E5"))).error},
        {"settings folder not made",
         writeSettingsFile(path("a file/sub/settings.ini"), Settings()).error},
        {"import a folder", import(path("folder.txt"))},
        {"import a pipe", readTabSeparatedFile(pipe, set).error},
        {"import a file far too large", import(path("zeros.txt"))},
        {"import an empty file", import(path("empty.txt"))},
        {"import another XML file", import(path("html.kvtml"))},
        {"import broken XML", import(path("broken.kvtml"))},
        {"import XML with entities", import(path("entities.kvtml"))},
        {"notice, in the plural", importNotice({250, 4, 2, 7}, ImportUnit::Line)},
        {"notice, in the singular", importNotice({3, 1, 1, 1}, ImportUnit::Entry)},
        {"notice, entries", importNotice({3, 0, 0, 2}, ImportUnit::Entry)},
        {"notice, a line", importNotice({3, 0, 0, 1}, ImportUnit::Line)},
        {"notice of what was left out, in the plural",
         importNotice({3, 0, 0, 0, 2, 3, 4, 5}, ImportUnit::Line)},
        {"notice of what was left out, in the singular",
         importNotice({3, 0, 0, 0, 1, 1, 1, 1}, ImportUnit::Entry)},
        {"titles of a word list without any", untitledList},
        {"titles of a vocabulary file without any", untitledVocabulary},
        {"the new set", lines({newSet.header().trimmedFront(), newSet.header().trimmedBack(),
                               newSet[1].trimmedFront(), newSet[1].trimmedBack()})},
    };
    TranslationCheck check;
    for (const auto& [what, text] : texts) {
        // No text means that a refusal did not happen or that a message is missing, and there
        // would be nothing to check.
        if (text.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 gave no text").arg(QLatin1String(what))));
        check.check(QString::fromLatin1(what), text);
    }
    check.checkFilter(QStringLiteral("the Open dialog of any card-set file"), openCardSetFilter());
    QVERIFY2(check.passed(), qPrintable(check.report()));
}

// "step: reason.\noutcome": the failed step and what the file holds now are put into
// the message whole, so each is checked on its own as well.
void TestTranslatedMessages::systemFailuresAreTranslated() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("set.crd"));
    // Refusing the new file makes the save write over the old one, so the later steps of such a
    // case hit the old file: Write 1 is then the new content in place, and Write 2 the attempt to
    // put the old bytes back.
    const std::pair<Step, int> InPlace{Step::CreateNew, 1};
    const QList<std::pair<const char*, QList<std::pair<Step, int>>>> faults = {
        {"examining the file", {{Step::Status, 1}}},
        {"giving the permissions", {{Step::SetPermissions, 1}}},
        {"writing", {{Step::Write, 1}}},
        {"syncing", {{Step::SyncData, 1}}},
        {"closing", {{Step::Close, 1}}},
        {"renaming", {{Step::Rename, 1}}},
        {"syncing the folder", {{Step::SyncFolder, 1}}},
        {"opening in place", {InPlace, {Step::OpenForWriting, 1}}},
        {"reading in place", {InPlace, {Step::Read, 1}}},
        {"writing in place", {InPlace, {Step::Write, 1}}},
        {"writing in place, the old bytes lost", {InPlace, {Step::Write, 1}, {Step::Write, 2}}},
        {"cutting in place", {InPlace, {Step::Truncate, 1}}},
        {"syncing in place", {InPlace, {Step::SyncData, 1}}},
        {"closing in place", {InPlace, {Step::Close, 1}}},
    };
    QList<std::pair<QString, QString>> texts;
    // saveFailure() writes the old file anew for each case, so a file left damaged by one case
    // does not reach the next.
    for (const auto& [what, failing] : faults)
        texts.append(
            {QStringLiteral("save, %1").arg(QLatin1String(what)), saveFailure(path, failing)});
    // set.crd is there from the saves above, so the append gets as far as opening it to read.
    FailingFileOperations unreadable;
    unreadable.fail(Step::OpenForReading, 1, EIO);
    texts.append({QStringLiteral("append, reading the file"),
                  appendToCardSetFile(path, twoCards(), unreadable).error});
    // No failing operation is needed here: the folder does not exist, and the system itself
    // refuses.
    texts.append(
        {QStringLiteral("save into a missing folder"),
         writeCardSetFile(dir.filePath(QStringLiteral("missing/set.crd")), twoCards()).error});

    TranslationCheck check;
    for (const auto& [where, text] : texts) {
        if (text.isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 gave no text").arg(where)));
        check.check(where, text);
        // Takes off the marks around the whole message, one character at each end. With [ and ] as
        // the marks, "[[S]: reason.\n[O]]" becomes "[S]: reason.\n[O]", from which the step "[S]"
        // and the outcome "[O]" are cut.
        const QString inside = text.mid(1).chopped(1);
        // The step ends at the first colon with a blank; later ones, perhaps in the system's
        // reason, do no harm.
        check.check(where + QStringLiteral(", the step"),
                    inside.section(QStringLiteral(": "), 0, 0));
        // All that follows the first line break, so an outcome of several lines stays whole.
        check.check(where + QStringLiteral(", the outcome"), inside.section(QLatin1Char('\n'), 1));
    }
    QVERIFY2(check.passed(), qPrintable(check.report()));
}

// The application object made here is what installTranslator() needs; no GUI is involved.
QTEST_GUILESS_MAIN(TestTranslatedMessages)
#include "test_translatedmessages.moc"
