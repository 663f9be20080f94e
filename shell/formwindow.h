#pragma once

#include <QMainWindow>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// A window with a fixed layout drawn up in twips: controls sit at fixed places in the
// client area below the menu bar, and nothing moves when the window is resized.
class FormWindow : public QMainWindow {
    Q_OBJECT
public:
    // The size of the face the controls' captions are shown in.
    static constexpr int DesignFontPoints = 8;

    explicit FormWindow(QWidget* parent = nullptr);

    // The area below the menu bar that holds the controls.
    QWidget* client() const { return m_client; }

    // Puts the window's frame at (left, top) on the screen and gives the client area
    // width × height; all in twips. A window that is not resizable keeps that size.
    void placeForm(int left, int top, int width, int height, bool resizable);

    void setBackground(const QColor& colour);

    // Controls at (left, top, width, height) twips in parent (the client area when
    // parent is null), named for tests and accessibility tools.
    QPushButton* addButton(const char* name, const QString& caption, int left, int top, int width,
                           int height, QWidget* parent = nullptr);
    QLabel* addLabel(const char* name, const QString& caption, int left, int top, int width,
                     int height, QWidget* parent = nullptr);
    QRadioButton* addOption(const char* name, const QString& caption, int left, int top, int width,
                            int height, QWidget* parent = nullptr);
    QCheckBox* addCheckBox(const char* name, const QString& caption, int left, int top, int width,
                           int height, QWidget* parent = nullptr);
    QGroupBox* addFrame(const char* name, const QString& caption, int left, int top, int width,
                        int height, QWidget* parent = nullptr);

    // Widens a button whose caption the face in use would cut off, as far as right
    // (in pixels of its parent) leaves room; place and height stay as laid out.
    static void widenToCaption(QAbstractButton* button, int right);

    // The program's icon in all its sizes, for every window that carries it.
    static QIcon programIcon();

private:
    template <typename Control>
    Control* place(Control* control, const char* name, int left, int top, int width, int height);

    QWidget* m_client;
};
