// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/messagetitle.h"

#include <QCoreApplication>

QString messageTitle() {
    return QCoreApplication::translate("MessageTitle", "Mnemo Cards");
}
