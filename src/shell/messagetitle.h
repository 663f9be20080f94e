// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The title of the program's messages about files and settings: its name, translated
// once for every message box that carries it.
QString messageTitle();
