// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/framedoptionbutton.h"

#include "shell/framedoptionbuttonaccessible.h"

#include <QAccessible>
#include <QGroupBox>

namespace {

QAccessibleInterface* accessibleFramedOption(const QString& className, QObject* object) {
    if (className == QLatin1String(FramedOptionButton::staticMetaObject.className()))
        return new FramedOptionButtonAccessible(static_cast<FramedOptionButton*>(object));
    return nullptr;
}

} // namespace

FramedOptionButton::FramedOptionButton(const QString& caption, QGroupBox* frame, QWidget* parent)
    : QRadioButton(caption, parent)
    , m_frame(frame) {
    // Qt keeps one list of factories; adding the same one again changes nothing.
    QAccessible::installFactory(accessibleFramedOption);
}
