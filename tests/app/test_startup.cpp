// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/program.h"
#include "platform/qtplatform.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The argument that makes this test program start Mnemo Cards as a child instead.
constexpr char ChildArgument[] = "--start-the-program";
// With this too, the child starts a print job once the start window is up.
constexpr char PrintJobArgument[] = "--then-start-a-print-job";

// A print server on a Unix socket that takes every connection and never says a word:
// whoever asks it something waits for minutes.
class SilentPrintServer {
public:
    explicit SilentPrintServer(const QString& path) {
        sockaddr_un address{};
        const QByteArray name = QFile::encodeName(path);
        if (name.size() >= qsizetype(sizeof(address.sun_path)))
            return;
        address.sun_family = AF_UNIX;
        std::copy(name.begin(), name.end(), address.sun_path);
        m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (m_listener < 0)
            return;
        if (::bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(m_listener, 16) != 0) {
            ::close(m_listener);
            m_listener = -1;
        }
    }
    ~SilentPrintServer() {
        for (int connection : m_connections)
            ::close(connection);
        if (m_listener >= 0)
            ::close(m_listener);
    }
    SilentPrintServer(const SilentPrintServer&) = delete;
    SilentPrintServer& operator=(const SilentPrintServer&) = delete;

    bool isListening() const { return m_listener >= 0; }

    // Takes the connections that came in and keeps them open, unanswered.
    int connectionCount() {
        for (;;) {
            const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0)
                break;
            m_connections.push_back(connection);
        }
        return int(m_connections.size());
    }

private:
    int m_listener = -1;
    std::vector<int> m_connections;
};

// Mnemo Cards started from this test program, on its own settings folder, offscreen,
// with the silent print server as the print server. Killed when it goes out of scope.
class ChildProgram {
public:
    ChildProgram(const QTemporaryDir& dir, const QString& printServer, bool thenPrint) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString runtime = dir.filePath(QStringLiteral("runtime"));
        QDir().mkpath(dir.filePath(QStringLiteral("config")));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The test programs point CUPS at nothing unless they are given a server of their own.
        environment.insert(QStringLiteral("MNEMO_TEST_PRINT_SERVER"), printServer);
        environment.insert(QStringLiteral("HOME"), dir.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                           dir.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QString());
        m_process.setProcessEnvironment(environment);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments{QString::fromLatin1(ChildArgument)};
        if (thenPrint)
            arguments << QString::fromLatin1(PrintJobArgument);
        m_process.start(QCoreApplication::applicationFilePath(), arguments);
    }
    ~ChildProgram() {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

    // Waits until the child has reported `line`, at most until the deadline.
    bool waitForLine(const QString& line, QDeadlineTimer deadline) {
        for (;;) {
            readLines();
            if (m_lines.contains(line))
                return true;
            if (deadline.hasExpired() || m_process.state() == QProcess::NotRunning)
                return false;
            m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        }
    }

    // What the child has reported so far.
    QStringList lines() {
        readLines();
        return m_lines;
    }
    QProcess& process() { return m_process; }

private:
    void readLines() {
        while (m_process.canReadLine())
            m_lines << QString::fromUtf8(m_process.readLine()).trimmed();
    }

    QProcess m_process;
    QStringList m_lines;
};

void report(const QString& line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// The child: the program's own start-up, as main() runs it, reporting what came up. The About box
// is modal and comes up inside the start-up, so a timer that runs in its event loop reports and
// closes it.
int runTheProgram(int argc, char* argv[], bool thenPrint) {
    Program::prepareApplication();
    QApplication application(argc, argv);
    Program::configureApplication();

    QTimer aboutBoxWatch;
    aboutBoxWatch.setInterval(5);
    QObject::connect(&aboutBoxWatch, &QTimer::timeout, [&aboutBoxWatch]() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        aboutBoxWatch.stop();
        report(QStringLiteral("message box: ") + box->windowTitle());
        box->accept();
    });
    aboutBoxWatch.start();

    QtPlatform desktop;
    Program program(desktop);
    program.startUp();
    program.show();
    if (!QTest::qWaitForWindowExposed(&program.startWindow())) {
        report(QStringLiteral("the start window was not shown"));
        return 1;
    }
    report(QStringLiteral("start window: ") + program.startWindow().windowTitle());
    if (thenPrint) {
        const auto job = desktop.startPrintJob();
        report(QStringLiteral("print job started"));
    }
    return 0;
}

} // namespace

// Starting the program never waits on the print server: the printer is made when the
// first print dialog or job needs it.
class TestStartUp : public QObject {
    Q_OBJECT
private slots:
    void init();
    void startWindowComesUpAtOnceWhileThePrintServerIsSilent();
    void aPrintJobAsksThePrintServer();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<SilentPrintServer> m_server;
    QString m_serverPath;
};

void TestStartUp::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_serverPath = m_dir->filePath(QStringLiteral("cups.sock"));
    m_server = std::make_unique<SilentPrintServer>(m_serverPath);
    QVERIFY2(m_server->isListening(), qPrintable(m_serverPath));
}

void TestStartUp::startWindowComesUpAtOnceWhileThePrintServerIsSilent() {
    ChildProgram child(*m_dir, m_serverPath, false);
    const bool shown =
        child.waitForLine(QStringLiteral("start window: Mnemo Cards"), QDeadlineTimer(1000));
    QVERIFY2(shown, qPrintable(QStringLiteral("no start window within a second; reported: ") +
                               child.lines().join(QStringLiteral(" | "))));
    QCOMPARE(child.lines(),
             (QStringList{"message box: About Mnemo Cards", "start window: Mnemo Cards"}));
    QCOMPARE(m_server->connectionCount(), 0);
    QVERIFY(child.process().waitForFinished(5000));
    QCOMPARE(child.process().exitCode(), 0);
}

// The silent server is the one the program would ask: the test above would prove
// nothing otherwise.
void TestStartUp::aPrintJobAsksThePrintServer() {
    ChildProgram child(*m_dir, m_serverPath, true);
    QVERIFY(child.waitForLine(QStringLiteral("start window: Mnemo Cards"), QDeadlineTimer(5000)));
    QTRY_VERIFY_WITH_TIMEOUT(m_server->connectionCount() > 0, 5000);
    // Still waiting for an answer.
    QVERIFY(!child.lines().contains(QStringLiteral("print job started")));
}

// This test program is also the program it starts: with ChildArgument it runs Mnemo
// Cards instead of the tests, which QTEST_GUILESS_MAIN could not.
int main(int argc, char* argv[]) {
    if (argc > 1 && qstrcmp(argv[1], ChildArgument) == 0)
        return runTheProgram(argc, argv, argc > 2 && qstrcmp(argv[2], PrintJobArgument) == 0);
    QCoreApplication application(argc, argv);
    TestStartUp test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_startup.moc"
