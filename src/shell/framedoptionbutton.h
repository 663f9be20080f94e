// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QRadioButton>

class QGroupBox;

// An option button of a frame's group: inside the frame, or on the window within the
// frame's outline, where on screen nothing tells it from one inside. For a screen reader
// it is labelled by the frame either way, so that the user meets its group under the
// frame's caption, and its action chooses it as a click does (Qt's own option buttons
// only toggle, which tells nobody that the user chose).
class FramedOptionButton : public QRadioButton {
    Q_OBJECT
public:
    FramedOptionButton(const QString& caption, QGroupBox* frame, QWidget* parent = nullptr);

    QGroupBox* frame() const { return m_frame; }

private:
    QPointer<QGroupBox> m_frame;
};
