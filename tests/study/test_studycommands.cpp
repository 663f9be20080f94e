// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/cards/cardset.h"
#include "core/files/cardsetfile.h"
#include "study/cardid.h"
#include "study/reviewlog.h"
#include "tests/support/finishedrun.h"
#include "tests/support/testfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

// mnemocards --due, --evaluate and --optimize, run as a user runs them from a terminal or a script.
class TestStudyCommands : public QObject {
    Q_OBJECT

private slots:
    void init();
    void evaluatesRealLog();
    void evaluateCountsBadLines();
    void dueCounts();
    void dueCountsInTimeOrder();
    void evaluateCountsDaysInUtc();
    void dueCountsOfSeveralSets();
    void optimizesAndScoresGivenParameters();
    void failures_data();
    void failures();

private:
    using Run = FinishedRun;
    Run run(const QStringList& arguments, const QByteArray& timeZone = QByteArray()) const;
    QString historyPath() const {
        return m_home->filePath(QStringLiteral("data/mnemocards/reviews.csv"));
    }
    std::unique_ptr<QTemporaryDir> m_home;
};

void TestStudyCommands::init() {
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
}

TestStudyCommands::Run TestStudyCommands::run(const QStringList& arguments,
                                              const QByteArray& timeZone) const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!timeZone.isEmpty())
        environment.insert(QStringLiteral("TZ"), QString::fromLatin1(timeZone));
    environment.insert(QStringLiteral("HOME"), m_home->path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home->filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       m_home->filePath(QStringLiteral("config")));
    // No display is needed: none is given.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(m_home->path());
    return runToTheEnd(process, QStringLiteral(MNEMOCARDS_EXECUTABLE), arguments);
}

void TestStudyCommands::evaluatesRealLog() {
    const QString path = QStringLiteral(MNEMO_SHARED_DATA "/review-log-sample.csv");
    if (!QFileInfo::exists(path))
        QSKIP(qPrintable(QStringLiteral("%1 is not there").arg(path)));
    const Run result = run({QStringLiteral("--evaluate"), path});
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.errors, QString());
    QCOMPARE(result.output, QStringLiteral("reviews: 12,580, cards: 1,205, lines skipped: 0\n"
                                           "6,276 scored\n"
                                           "log loss 0.4650\n"
                                           "AUC 0.7270\n"
                                           "RMSE (20 bins) 0.0394\n"
                                           "mean next interval at 90 %: 24.2 days\n"));
    const Run lower = run(
        {QStringLiteral("--evaluate"), path, QStringLiteral("--retention"), QStringLiteral("80")});
    QCOMPARE(lower.exitCode, 0);
    QVERIFY2(lower.output.contains(QStringLiteral("6,276 scored\n")), qPrintable(lower.output));
    QVERIFY2(lower.output.contains(QStringLiteral("mean next interval at 80 %: ")),
             qPrintable(lower.output));
    QVERIFY(!lower.output.contains(QStringLiteral("24.2 days")));
}

void TestStudyCommands::evaluateCountsBadLines() {
    const QString path = m_home->filePath(QStringLiteral("log.csv"));
    QVERIFY(writeBytes(path, "card_id,review_rating,review_time,review_duration\n"
                             "1,3,2024-05-01T10:00:00Z,0\n"
                             "1,9,2024-05-02T10:00:00Z,0\n"
                             "not a review\n"
                             "1,3,2024-05-03T10:00:00Z,0\n"
                             "1,1,2024-05-04T1"));
    const Run result = run({QStringLiteral("--evaluate"), path});
    QCOMPARE(result.exitCode, 0);
    QVERIFY2(result.output.startsWith(QStringLiteral("reviews: 2, cards: 1, lines skipped: 2\n"
                                                     "1 scored\n")),
             qPrintable(result.output));
}

void TestStudyCommands::dueCounts() {
    CardSet set;
    newCardSet(set);
    const QStringList words{QStringLiteral("der Hund"), QStringLiteral("die Katze"),
                            QStringLiteral("das Pferd"), QStringLiteral("die Maus")};
    for (int i = 0; i < words.size(); ++i) {
        set[i + 1].setFront(words[i]);
        set[i + 1].setBack(QStringLiteral("meaning %1").arg(i + 1));
    }
    set.setCount(int(words.size()));
    const QString setPath = m_home->filePath(QStringLiteral("animals.crd"));
    QVERIFY(writeCardSetFile(setPath, set).ok);

    // The first card learned a month ago, the second yesterday, with Easy; the third a
    // minute ago, still in its steps.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const auto id = [&set](int number) {
        return cardId(set[number].trimmedFront(), set[number].trimmedBack());
    };
    QByteArray log = QByteArray(ReviewLogHeader) + '\n';
    log += reviewLogLine({id(1), 3, now - 30LL * 24 * 3600 * 1000, 1000});
    log += reviewLogLine({id(2), 4, now - 24LL * 3600 * 1000, 1000});
    log += reviewLogLine({id(3), 3, now - 60 * 1000, 1000});
    QVERIFY(QDir().mkpath(QFileInfo(historyPath()).absolutePath()));
    QVERIFY(writeBytes(historyPath(), log));

    const Run result = run({QStringLiteral("--due"), setPath});
    QCOMPARE(result.errors, QString());
    QCOMPARE(result.output, QStringLiteral("1 due, 1 new, 2 learned\n"));
    QCOMPARE(result.exitCode, 0);

    // Without a history every card is new.
    QVERIFY(QFile::remove(historyPath()));
    QCOMPARE(run({QStringLiteral("--due"), setPath}).output,
             QStringLiteral("0 due, 4 new, 0 learned\n"));
}

// The lines of a history in another order than the reviews were made (two logs joined):
// what is due follows the reviews' times.
void TestStudyCommands::dueCountsInTimeOrder() {
    CardSet set;
    newCardSet(set);
    set[1].setFront(QStringLiteral("der Hund"));
    set[1].setBack(QStringLiteral("the dog"));
    set.setCount(1);
    const QString setPath = m_home->filePath(QStringLiteral("dog.crd"));
    QVERIFY(writeCardSetFile(setPath, set).ok);
    const quint64 id = cardId(set[1].trimmedFront(), set[1].trimmedBack());
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Forgotten 20 days ago, remembered a minute ago: 10 minutes to wait in its steps.
    QVERIFY(QDir().mkpath(QFileInfo(historyPath()).absolutePath()));
    QVERIFY(
        writeBytes(historyPath(), QByteArray(ReviewLogHeader) + '\n' +
                                      reviewLogLine({id, 3, now - 60 * 1000, 1000}) +
                                      reviewLogLine({id, 1, now - 20LL * 24 * 3600 * 1000, 1000})));
    const Run result = run({QStringLiteral("--due"), setPath});
    QCOMPARE(result.errors, QString());
    QCOMPARE(result.output, QStringLiteral("0 due, 0 new, 1 learned\n"));
}

// The scores of a log are the same on every machine: the days are counted in UTC, not
// in the zone of the machine (14 hours ahead, 12 behind).
void TestStudyCommands::evaluateCountsDaysInUtc() {
    const QString path = m_home->filePath(QStringLiteral("log.csv"));
    // 03:00 and 05:00 UTC: two days there (they begin at 04:00), one day 14 hours ahead.
    QVERIFY(writeBytes(path, "card_id,review_rating,review_time,review_duration\n"
                             "1,3,2025-01-01T03:00:00Z,0\n"
                             "1,3,2025-01-01T05:00:00Z,0\n"
                             "2,3,2025-01-01T15:00:00Z,0\n"
                             "2,1,2025-01-01T17:00:00Z,0\n"));
    const Run utc = run({QStringLiteral("--evaluate"), path}, "UTC0");
    QCOMPARE(utc.exitCode, 0);
    QVERIFY2(utc.output.contains(QStringLiteral("\n1 scored\n")), qPrintable(utc.output));
    for (const char* zone : {"XST-14", "YST+12"}) {
        const Run elsewhere = run({QStringLiteral("--evaluate"), path}, zone);
        QCOMPARE(elsewhere.exitCode, 0);
        QCOMPARE(elsewhere.output, utc.output);
    }
}

void TestStudyCommands::dueCountsOfSeveralSets() {
    // Written as plain card-set files: titles, then front and back of each card.
    const auto write = [this](const QString& name, const QByteArray& lines) {
        const QString path = m_home->filePath(name);
        return QDir().mkpath(QFileInfo(path).absolutePath()) && writeBytes(path, lines);
    };
    QVERIFY(write(QStringLiteral("animals.crd"), "de\nen\nHund\ndog\nKatze\ncat\n"));
    QVERIFY(write(QStringLiteral("decks/colours.crd"), "de\nen\nrot\nred\n"));
    // In a subfolder: the card "Hund" again, and one of its own.
    QVERIFY(write(QStringLiteral("decks/more/mixed.txt"), "Hund\tdog\nblau\tblue\n"));
    QVERIFY(write(QStringLiteral("decks/broken.kvtml"), "<?xml version=\"1.0\"?><kvtml><entry>"));
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    QByteArray log = QByteArray(ReviewLogHeader) + '\n';
    // "Hund" learned a month ago and due again; "rot" learned yesterday with Easy.
    log += reviewLogLine({cardId(QStringLiteral("Hund"), QStringLiteral("dog")), 3,
                          now - 30LL * 24 * 3600 * 1000, 1000});
    log += reviewLogLine(
        {cardId(QStringLiteral("rot"), QStringLiteral("red")), 4, now - 24LL * 3600 * 1000, 1000});
    QVERIFY(QDir().mkpath(QFileInfo(historyPath()).absolutePath()));
    QVERIFY(writeBytes(historyPath(), log));

    const Run result =
        run({QStringLiteral("--due"), QStringLiteral("animals.crd"), QStringLiteral("decks/")});
    QCOMPARE(result.output, QStringLiteral("animals.crd: 1 due, 1 new, 0 learned\n"
                                           "decks/colours.crd: 0 due, 0 new, 1 learned\n"
                                           "decks/more/mixed.txt: 1 due, 1 new, 0 learned\n"
                                           "3 sets: 2 due, 2 new, 1 learned\n"));
    // The file that could not be read is told, and the status says so.
    QVERIFY2(result.errors.startsWith(QStringLiteral("mnemocards: decks/broken.kvtml: ")),
             qPrintable(result.errors));
    QCOMPARE(result.errors.count(u'\n'), 1);
    QCOMPARE(result.exitCode, 1);

    // One file alone is told as before, a folder of one set with its line and the total.
    QCOMPARE(run({QStringLiteral("--due"), QStringLiteral("animals.crd")}).output,
             QStringLiteral("1 due, 1 new, 0 learned\n"));
    QVERIFY(QFile::remove(m_home->filePath(QStringLiteral("decks/broken.kvtml"))));
    QVERIFY(QFile::remove(m_home->filePath(QStringLiteral("decks/more/mixed.txt"))));
    const Run folder = run({QStringLiteral("--due"), QStringLiteral("decks")});
    QCOMPARE(folder.output, QStringLiteral("decks/colours.crd: 0 due, 0 new, 1 learned\n"
                                           "1 set: 0 due, 0 new, 1 learned\n"));
    QCOMPARE(folder.exitCode, 0);
}

// --optimize prints the fit on one line, then the scores of the defaults and of the fit;
// --evaluate --parameters scores the printed parameters as the fit's line said.
void TestStudyCommands::optimizesAndScoresGivenParameters() {
    const QString path = QStringLiteral(MNEMO_REFERENCE_DIR "/synthetic-forgetful.csv");
    const Run fit = run({QStringLiteral("--optimize"), path});
    QCOMPARE(fit.exitCode, 0);
    QCOMPARE(fit.errors, QString());
    const QStringList lines = fit.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    const QStringList parameters = lines[0].split(QLatin1Char(','));
    QCOMPARE(parameters.size(), 21);
    for (const QString& parameter : parameters) {
        bool ok = false;
        parameter.toDouble(&ok);
        QVERIFY2(ok, qPrintable(lines[0]));
    }
    // The learner forgets much faster than the average one: the fit sees it.
    QVERIFY2(parameters[2].toDouble() < 1.0, qPrintable(lines[0]));
    const QRegularExpression score(QStringLiteral("^(defaults|fitted): log loss (0\\.\\d{4}), "
                                                  "RMSE \\(20 bins\\) 0\\.\\d{4}$"));
    const auto defaults = score.match(lines[1]);
    const auto fitted = score.match(lines[2]);
    QVERIFY2(defaults.hasMatch() && defaults.captured(1) == QLatin1String("defaults"),
             qPrintable(lines[1]));
    QVERIFY2(fitted.hasMatch() && fitted.captured(1) == QLatin1String("fitted"),
             qPrintable(lines[2]));
    QVERIFY(fitted.captured(2).toDouble() < defaults.captured(2).toDouble() - 0.01);

    const Run scored =
        run({QStringLiteral("--evaluate"), path, QStringLiteral("--parameters"), lines[0]});
    QCOMPARE(scored.exitCode, 0);
    // The printed parameters are rounded to four places: their score is the fit's, to
    // about as much.
    const QRegularExpression logLoss(QStringLiteral("log loss (0\\.\\d{4})"));
    const auto given = logLoss.match(scored.output);
    QVERIFY2(given.hasMatch(), qPrintable(scored.output));
    QVERIFY(std::abs(given.captured(1).toDouble() - fitted.captured(2).toDouble()) < 0.0005);

    // Too few reviews to learn from: the defaults, and why.
    const QString few = m_home->filePath(QStringLiteral("few.csv"));
    QVERIFY(writeBytes(few, "card_id,review_rating,review_time,review_duration\n"
                            "1,3,2024-05-01T10:00:00Z,0\n"
                            "1,3,2024-05-03T10:00:00Z,0\n"));
    const Run little = run({QStringLiteral("--optimize"), few});
    QCOMPARE(little.exitCode, 0);
    QVERIFY(little.output.startsWith(
        QStringLiteral("0.2120,1.2931,2.3065,8.2956,6.4133,0.8334,3.0194,0.0010,1.8722,0.1666,"
                       "0.7960,1.4835,0.0614,0.2629,1.6483,0.6014,1.8729,0.5425,0.0912,0.0658,"
                       "0.1542\n")));
    QVERIFY2(little.errors.contains(QStringLiteral("The defaults are kept until there are 8.")),
             qPrintable(little.errors));
}

void TestStudyCommands::failures_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("no log") << QStringList{"--evaluate", "missing.csv"} << 1
                            << "missing.csv does not exist.";
    QTest::newRow("no set") << QStringList{"--due", "missing.crd"} << 1 << "missing.crd";
    QTest::newRow("retention too low") << QStringList{"--evaluate", "log.csv", "--retention", "0.5"}
                                       << 2 << "--retention takes 0.70 to 0.97, not '0.5'.";
    QTest::newRow("retention of --due") << QStringList{"--due", "a.crd", "--retention", "0.8"} << 2
                                        << "--retention is an option of --evaluate.";
    QTest::newRow("both") << QStringList{"--due", "a.crd", "--evaluate", "log.csv"} << 2
                          << "--due and --evaluate cannot be given together.";
    QTest::newRow("a PDF besides") << QStringList{"--due", "a.crd", "--print-pdf", "a.pdf"} << 2
                                   << "--due takes card sets and folders, and nothing else.";
    QTest::newRow("no log to fit")
        << QStringList{"--optimize", "missing.csv"} << 1 << "missing.csv does not exist.";
    QTest::newRow("a log that is a folder") << QStringList{"--optimize", "."} << 1 << "";
    QTest::newRow("20 parameters")
        << QStringList{"--evaluate", "log.csv", "--parameters",
                       "0.2,1.3,2.3,8.3,6.4,0.8,3.0,0.001,1.9,0.2,0.8,1.5,0.06,0.3,1.6,0.6,1.9,"
                       "0.5,0.1,0.07"}
        << 2 << "--parameters takes the scheduler's 21 parameters";
    QTest::newRow("a parameter out of bounds")
        << QStringList{"--evaluate", "log.csv", "--parameters",
                       "0.2,1.3,2.3,8.3,6.4,0.8,3.0,0.001,1.9,0.2,0.8,1.5,0.06,0.3,1.6,0.6,1.9,"
                       "0.5,0.1,0.07,0"}
        << 2 << "--parameters takes the scheduler's 21 parameters";
    QTest::newRow("parameters of --optimize")
        << QStringList{"--optimize", "log.csv", "--parameters", "1"} << 2
        << "--parameters is an option of --evaluate.";
    QTest::newRow("parameters alone")
        << QStringList{"--parameters", "1"} << 2 << "--parameters is an option of --evaluate.";
    QTest::newRow("optimize and evaluate")
        << QStringList{"--optimize", "log.csv", "--evaluate", "log.csv"} << 2
        << "--optimize cannot be given with --due or --evaluate.";
}

void TestStudyCommands::failures() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const Run result = run(arguments);
    QCOMPARE(result.exitCode, exitCode);
    QCOMPARE(result.output, QString());
    QVERIFY2(result.errors.contains(message), qPrintable(result.errors));
}

QTEST_GUILESS_MAIN(TestStudyCommands)
#include "test_studycommands.moc"
