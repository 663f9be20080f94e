// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into every test program: keeps every test away from the machine's printers
// and print servers, also when a test program is started by hand outside CTest. CUPS
// is pointed at a socket that does not exist; only such a setting is left as it is, and a
// print server of a test's own (a socket it listens on) is named by MNEMO_TEST_PRINT_SERVER.

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

namespace {

void pointCupsAtNothing() {
    const QByteArray ownServer = qgetenv("MNEMO_TEST_PRINT_SERVER");
    if (!ownServer.isEmpty()) {
        qputenv("CUPS_SERVER", ownServer);
        return;
    }
    const QString server = qEnvironmentVariable("CUPS_SERVER");
    if (server.startsWith(QLatin1Char('/')) && !QFileInfo::exists(server))
        return;
    qputenv("CUPS_SERVER",
            QFile::encodeName(QDir::temp().filePath(QStringLiteral("mnemo-no-print-server.sock"))));
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(pointCupsAtNothing)
