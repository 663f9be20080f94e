// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "childprocess.h"

#include <QDataStream>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void writeAll(int handle, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(handle, bytes.constData() + done, size_t(bytes.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

QByteArray readAll(int handle) {
    QByteArray bytes;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(handle, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, n);
    return bytes;
}

// Where a child that runs as nobody keeps the program's data (recovery copies): the
// test's own data folder is root's. Made by the test process, which removes it at its end.
const QByteArray& dataFolderForAnyone() {
    static const QTemporaryDir folder;
    static const QByteArray path = [] {
        QByteArray name = QFile::encodeName(folder.path());
        ::chmod(name.constData(), 01777);
        return name;
    }();
    return path;
}

} // namespace

std::optional<FileResult> runInChildProcess(const std::function<bool()>& prepare,
                                            const std::function<FileResult()>& work) {
    dataFolderForAnyone();
    int pipe[2];
    if (::pipe(pipe) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        if (!prepare())
            ::_exit(1);
        // Nothing may leave the child but through _exit: an exception unwinding into the
        // test framework would wait there for threads the fork did not copy.
        FileResult result;
        try {
            result = work();
        } catch (...) {
            ::_exit(2);
        }
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << result.ok << result.error << result.quotesReplaced << int(result.content);
        writeAll(pipe[1], bytes);
        ::_exit(0); // no test output and no clean-up of the parent's objects from here
    }
    ::close(pipe[1]);
    const QByteArray bytes = child > 0 ? readAll(pipe[0]) : QByteArray();
    ::close(pipe[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return std::nullopt;
    FileResult result;
    int content = 0;
    QDataStream in(bytes);
    in >> result.ok >> result.error >> result.quotesReplaced >> content;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    result.content = FileContent(content);
    return result;
}

bool limitFileSize(qint64 limit) {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit size{rlim_t(limit), rlim_t(limit)};
    return ::setrlimit(RLIMIT_FSIZE, &size) == 0;
}

bool becomeNobody() {
    const uid_t nobody = 65534;
    if (::geteuid() != 0)
        return false;
    ::setenv("XDG_DATA_HOME", dataFolderForAnyone().constData(), 1);
    return ::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0 &&
           ::geteuid() == nobody;
}
