// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/lazyiconengine.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

LazyIconEngine::LazyIconEngine(QList<Picture> pictures)
    : m_pictures(std::move(pictures)) {}

const QIcon& LazyIconEngine::decoded() {
    if (!m_decoded) {
        QIcon icon;
        for (const Picture& picture : std::as_const(m_pictures))
            icon.addFile(picture.fileName);
        m_decoded = icon;
    }
    return *m_decoded;
}

void LazyIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                           QIcon::State state) {
    // As an icon of picture files paints: the picture for the device's pixels, stretched
    // over rect.
    const QPaintDevice* device = painter->device();
    const qreal scale = device ? device->devicePixelRatio() : qGuiApp->devicePixelRatio();
    painter->drawPixmap(rect, scaledPixmap(rect.size() * scale, mode, state, scale));
}

QSize LazyIconEngine::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return pixmap(size, mode, state).size();
}

QPixmap LazyIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return decoded().pixmap(size, 1.0, mode, state);
}

QPixmap LazyIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                     qreal) {
    // size is in device pixels already; QIcon gives the pixmap its scale.
    return pixmap(size, mode, state);
}

QList<QSize> LazyIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state) {
    // Pictures from files are the normal look of the icon; the other looks are made from
    // them when asked for.
    QList<QSize> sizes;
    if (mode != QIcon::Normal || state != QIcon::Off)
        return sizes;
    for (const Picture& picture : std::as_const(m_pictures))
        sizes << picture.size;
    return sizes;
}

QString LazyIconEngine::key() const {
    return QStringLiteral("LazyIconEngine");
}

QIconEngine* LazyIconEngine::clone() const {
    auto* copy = new LazyIconEngine(m_pictures);
    copy->m_decoded = m_decoded;
    return copy;
}

bool LazyIconEngine::isNull() {
    return m_pictures.isEmpty();
}
