// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class FramedOptionButton;

// What a screen reader finds in a framed option button: an option button like any
// other (its caption as name, checked or not, pressed by its action), labelled by the
// frame whose outline it lies in.
class FramedOptionButtonAccessible : public QAccessibleWidget {
public:
    explicit FramedOptionButtonAccessible(FramedOptionButton* button);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    FramedOptionButton* button() const;
};
