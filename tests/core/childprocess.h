// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/fileresult.h"

#include <functional>
#include <optional>

// Runs work in a forked child process, so that it can be given limits this test process
// must not have, and hands back its result. prepare runs in the child first; when it
// returns false, work does not run and the result is nullopt. A child that dies also
// gives nullopt.
std::optional<FileResult> runInChildProcess(const std::function<bool()>& prepare,
                                            const std::function<FileResult()>& work);

// Makes every write in this process that would take a file past limit bytes fail with
// EFBIG, exactly like a full disk (SIGXFSZ is ignored). For the child only.
bool limitFileSize(qint64 limit);

// Turns this process into the user nobody (65534), with a data folder it may write to;
// false where it may not.
bool becomeNobody();
