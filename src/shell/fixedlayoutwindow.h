// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/twips.h"

#include <QColor>
#include <QMainWindow>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// A window with a fixed layout drawn up in twips: controls sit at fixed places in the
// client area below the menu bar, and nothing moves when the window is resized.
class FixedLayoutWindow : public QMainWindow {
    Q_OBJECT
public:
    // The size of the face the controls' captions are shown in.
    static constexpr int DesignFontPoints = 8;
    // The light grey the windows are filled with.
    static inline const QColor GreyBackground{192, 192, 192};

    explicit FixedLayoutWindow(QWidget* parent = nullptr);

    // The area below the menu bar that holds the controls.
    QWidget* client() const { return m_client; }

    // Puts the window's frame at (left, top) on the screen and gives the client area
    // width × height; all in twips. A window that is not resizable keeps that size.
    void placeWindow(int left, int top, int width, int height, bool resizable);

    // Fills the client area with colour, with black text on it.
    void setBackground(const QColor& colour);

    // Controls at (left, top, width, height) twips in parent (the client area when
    // parent is null), named for tests and accessibility tools.
    QPushButton* addButton(const char* name, const QString& caption, int left, int top, int width,
                           int height, QWidget* parent = nullptr);
    QLabel* addLabel(const char* name, const QString& caption, int left, int top, int width,
                     int height, QWidget* parent = nullptr);
    QRadioButton* addRadioButton(const char* name, const QString& caption, int left, int top,
                                 int width, int height, QWidget* parent = nullptr);
    QCheckBox* addCheckBox(const char* name, const QString& caption, int left, int top, int width,
                           int height, QWidget* parent = nullptr);
    QGroupBox* addGroupBox(const char* name, const QString& caption, int left, int top, int width,
                           int height, QWidget* parent = nullptr);

    // A button caption that shows text as it is: an "&" in a set's own text marks no
    // access key.
    static QString literalCaption(const QString& text);

    // Makes Tab enter the group of option buttons on its checked one (on the first when
    // none is checked); the arrow keys move within the group.
    static void tabIntoCheckedButton(QButtonGroup* group);

    // Widens a button whose caption the face in use would cut off, as far as right
    // (in pixels of its parent) leaves room; place and height stay as laid out.
    static void widenToCaption(QAbstractButton* button, int right);

signals:
    // The user closed the window (it was not only hidden).
    void closed();

protected:
    bool event(QEvent* event) override;

    // Names a control and puts it at (left, top, width, height) twips in its parent: the
    // one place where a control gets its name and its place.
    template <typename Control>
    Control* place(Control* control, const char* name, int left, int top, int width, int height) {
        control->setObjectName(QString::fromLatin1(name));
        control->setGeometry(Twips::rect(left, top, width, height));
        return control;
    }

private:
    QWidget* m_client;
};
