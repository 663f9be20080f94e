// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>

// A frame whose caption sits on its top line, the line broken behind the caption, so
// that controls placed just below the top of the frame lie inside the outline.
class CaptionedFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit CaptionedFrame(const QString& caption, QWidget* parent = nullptr);

    // Where the top line runs: through the middle of the caption.
    int lineTop() const;
    // Where the caption is drawn.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
