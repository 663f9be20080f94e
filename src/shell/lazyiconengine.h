// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIconEngine>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

// An icon drawn in picture files, one per size, that decodes them only when a picture
// is first asked for. A window carries its icon from the start, but the pictures are
// needed only where the desktop shows them. Once asked, it answers as a QIcon made of
// the same files with QIcon::addFile does, and its copies share the decoded pictures.
class LazyIconEngine : public QIconEngine {
public:
    struct Picture {
        QSize size;
        QString fileName;
    };

    explicit LazyIconEngine(QList<Picture> pictures);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    bool isNull() override;

private:
    const QIcon& decoded();

    QList<Picture> m_pictures;
    std::optional<QIcon> m_decoded;
};
