// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/platform.h"

#include <QFileDialog>

// Qt's own file dialog set up from the program's request, with the default extension
// taken the program's way when a file is opened: a name typed without an extension is
// the file with the extension when that exists, otherwise the file as typed.
class QtFileDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit QtFileDialog(const FileDialogRequest& request, QWidget* parent = nullptr);

    void accept() override;

private:
    FileDialogRequest::Kind m_kind;
    QString m_defaultExtension;
};
