// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/fixedlayoutwindow.h"

#include "shell/captionedframe.h"
#include "shell/textcolours.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

FixedLayoutWindow::FixedLayoutWindow(QWidget* parent)
    : QMainWindow(parent)
    , m_client(new QWidget(this)) {
    m_client->setObjectName(QStringLiteral("client"));
    setCentralWidget(m_client);
    // The layouts were drawn up for an 8-point dialog face; at the desktop's usual 9 or
    // 10 points many captions no longer fit their places.
    QFont designFont = font();
    designFont.setPointSize(DesignFontPoints);
    setFont(designFont);
}

bool FixedLayoutWindow::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    // Told once the window's own close handling has accepted the close.
    if (event->type() == QEvent::Close && event->isAccepted())
        emit closed();
    return handled;
}

void FixedLayoutWindow::placeWindow(int left, int top, int width, int height, bool resizable) {
    const QRect area = Twips::rect(left, top, width, height);
    m_client->setMinimumSize(area.size());
    const int menuHeight = menuWidget() ? menuBar()->sizeHint().height() : 0;
    const QSize size(area.width(), area.height() + menuHeight);
    if (resizable)
        resize(size);
    else
        setFixedSize(size);
    move(area.topLeft()); // a top-level window's move places its frame
}

void FixedLayoutWindow::setBackground(const QColor& colour) {
    // The client area only: the menu bar above it keeps the desktop's colours.
    m_client->setPalette(onFixedBackground(m_client->palette(), colour));
    m_client->setAutoFillBackground(true);
}

QString FixedLayoutWindow::literalCaption(const QString& text) {
    return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

void FixedLayoutWindow::tabIntoCheckedButton(QButtonGroup* group) {
    const auto keepOneTabStop = [group]() {
        const QList<QAbstractButton*> buttons = group->buttons();
        QAbstractButton* stop = group->checkedButton();
        if (!stop && !buttons.isEmpty())
            stop = buttons.constFirst();
        for (QAbstractButton* button : buttons)
            button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    };
    connect(group, &QButtonGroup::buttonToggled, group, keepOneTabStop);
    keepOneTabStop();
}

void FixedLayoutWindow::widenToCaption(QAbstractButton* button, int right) {
    const int wanted = button->sizeHint().width();
    if (wanted > button->width())
        button->resize(std::max(button->width(), std::min(wanted, right - button->x())),
                       button->height());
}

QPushButton* FixedLayoutWindow::addButton(const char* name, const QString& caption, int left,
                                          int top, int width, int height, QWidget* parent) {
    auto* button = new QPushButton(caption, parent ? parent : m_client);
    // Enter presses the focused button, as in a dialog.
    button->setAutoDefault(true);
    return place(button, name, left, top, width, height);
}

QLabel* FixedLayoutWindow::addLabel(const char* name, const QString& caption, int left, int top,
                                    int width, int height, QWidget* parent) {
    auto* label = new QLabel(caption, parent ? parent : m_client);
    label->setTextFormat(Qt::PlainText);
    return place(label, name, left, top, width, height);
}

QRadioButton* FixedLayoutWindow::addRadioButton(const char* name, const QString& caption, int left,
                                                int top, int width, int height, QWidget* parent) {
    return place(new QRadioButton(caption, parent ? parent : m_client), name, left, top, width,
                 height);
}

QCheckBox* FixedLayoutWindow::addCheckBox(const char* name, const QString& caption, int left,
                                          int top, int width, int height, QWidget* parent) {
    return place(new QCheckBox(caption, parent ? parent : m_client), name, left, top, width,
                 height);
}

QGroupBox* FixedLayoutWindow::addGroupBox(const char* name, const QString& caption, int left,
                                          int top, int width, int height, QWidget* parent) {
    return place(new CaptionedFrame(caption, parent ? parent : m_client), name, left, top, width,
                 height);
}
