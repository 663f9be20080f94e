// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The desktop's per-user configuration folder of the program, ending in "/".
QString desktopSettingsFolder();
