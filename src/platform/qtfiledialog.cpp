// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/qtfiledialog.h"

#include "platform/qtdialogs.h"

#include <QAbstractItemView>
#include <QFileInfo>
#include <QLineEdit>

QtFileDialog::QtFileDialog(const FileDialogRequest& request, QWidget* parent)
    : QFileDialog(parent)
    , m_kind(request.kind)
    , m_defaultExtension(request.defaultExtension) {
    QtDialogs::configureFileDialog(*this, request);
}

void QtFileDialog::accept() {
    auto* nameEdit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (m_kind == FileDialogRequest::Kind::Open && nameEdit && !m_defaultExtension.isEmpty()) {
        const QString typed = nameEdit->text();
        const QFileInfo named(directory().absoluteFilePath(typed));
        const bool plainName = !typed.isEmpty() && !typed.contains(QLatin1Char('"')) &&
                               !named.fileName().contains(QLatin1Char('.')) && !named.isDir();
        const QString extended = typed + QLatin1Char('.') + m_defaultExtension;
        if (plainName && QFileInfo(directory().absoluteFilePath(extended)).isFile()) {
            // The file lists select what the name box names; a file they still hold
            // selected would be taken before the name box.
            for (const char* name : {"listView", "treeView"}) {
                if (auto* view = findChild<QAbstractItemView*>(QString::fromLatin1(name)))
                    view->clearSelection();
            }
            nameEdit->setText(extended);
        }
    }
    QFileDialog::accept();
}
