// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/framedoptionbuttonaccessible.h"

#include "shell/framedoptionbutton.h"

#include <QGroupBox>

// Answers a screen reader's questions about one option button by taking the base class's answer
// and adjusting it from the button's live state. Nothing is stored here: the methods reach the
// widget through button(), so name, checked state, frame label and actions follow it as it
// changes. Choosing through an action ends in a click on the button.
FramedOptionButtonAccessible::FramedOptionButtonAccessible(FramedOptionButton* button)
    : QAccessibleWidget(button, QAccessible::RadioButton) {}

FramedOptionButton* FramedOptionButtonAccessible::button() const {
    return static_cast<FramedOptionButton*>(widget());
}

QString FramedOptionButtonAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Name && button()->accessibleName().isEmpty()) {
        // The caption as it shows, without the marks of access keys: "&&" is a plain "&".
        QString caption = button()->text();
        // The search resumes one past each removed mark, so the second half of "&&" is kept: "Cut
        // && &Paste" becomes "Cut & &Paste", then "Cut & Paste".
        for (qsizetype at = caption.indexOf(QLatin1Char('&')); at >= 0 && at < caption.size();
             at = caption.indexOf(QLatin1Char('&'), at + 1))
            caption.remove(at, 1);
        return caption;
    }
    return QAccessibleWidget::text(kind);
}

QAccessible::State FramedOptionButtonAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = button()->isChecked();
    return state;
}

QList<std::pair<QAccessibleInterface*, QAccessible::Relation>>
FramedOptionButtonAccessible::relations(QAccessible::Relation match) const {
    auto found = QAccessibleWidget::relations(match);
    // The button holds its frame in a QPointer, so this is null once the frame has been destroyed.
    QGroupBox* frame = button()->frame();
    // Qt names the frame of a button inside it already.
    if ((match & QAccessible::Label) && frame && frame != button()->parentWidget() &&
        !frame->title().isEmpty()) {
        if (QAccessibleInterface* label = QAccessible::queryAccessibleInterface(frame))
            found.append({label, QAccessible::Label});
    }
    return found;
}

QStringList FramedOptionButtonAccessible::actionNames() const {
    // As Qt names the action of its own option buttons.
    QStringList names;
    if (button()->isEnabled())
        names << toggleAction();
    return names + QAccessibleWidget::actionNames();
}

void FramedOptionButtonAccessible::doAction(const QString& actionName) {
    const bool chooses = actionName == toggleAction() || actionName == pressAction();
    if (chooses && button()->isEnabled()) {
        // click() emits clicked() as a mouse click does; setChecked() would not.
        button()->click();
        return;
    }
    QAccessibleWidget::doAction(actionName);
}
