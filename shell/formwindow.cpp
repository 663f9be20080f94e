#include "shell/formwindow.h"

#include "shell/twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

FormWindow::FormWindow(QWidget* parent)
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

void FormWindow::placeForm(int left, int top, int width, int height, bool resizable) {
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

void FormWindow::setBackground(const QColor& colour) {
    for (QWidget* widget : {static_cast<QWidget*>(this), m_client}) {
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, colour);
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
    }
    if (menuWidget()) {
        // The menu bar keeps the desktop's colours.
        menuWidget()->setPalette(QPalette());
    }
}

void FormWindow::widenToCaption(QAbstractButton* button, int right) {
    const int wanted = button->sizeHint().width();
    if (wanted > button->width())
        button->resize(std::max(button->width(), std::min(wanted, right - button->x())),
                       button->height());
}

QIcon FormWindow::programIcon() {
    // Every size the icon is drawn in, so that the desktop never scales a small one up
    // (a 32-pixel icon at twice the scale takes the 64-pixel picture).
    QIcon icon;
    const QDir pictures(QStringLiteral(":/mnemocards/icons"));
    for (const QString& name : pictures.entryList(QDir::Files))
        icon.addFile(pictures.filePath(name));
    return icon;
}

template <typename Control>
Control* FormWindow::place(Control* control, const char* name, int left, int top, int width,
                           int height) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(Twips::rect(left, top, width, height));
    return control;
}

QPushButton* FormWindow::addButton(const char* name, const QString& caption, int left, int top,
                                   int width, int height, QWidget* parent) {
    auto* button = new QPushButton(caption, parent ? parent : m_client);
    // Enter presses the focused button, as in a dialog.
    button->setAutoDefault(true);
    return place(button, name, left, top, width, height);
}

QLabel* FormWindow::addLabel(const char* name, const QString& caption, int left, int top, int width,
                             int height, QWidget* parent) {
    auto* label = new QLabel(caption, parent ? parent : m_client);
    label->setTextFormat(Qt::PlainText);
    return place(label, name, left, top, width, height);
}

QRadioButton* FormWindow::addOption(const char* name, const QString& caption, int left, int top,
                                    int width, int height, QWidget* parent) {
    return place(new QRadioButton(caption, parent ? parent : m_client), name, left, top, width,
                 height);
}

QCheckBox* FormWindow::addCheckBox(const char* name, const QString& caption, int left, int top,
                                   int width, int height, QWidget* parent) {
    return place(new QCheckBox(caption, parent ? parent : m_client), name, left, top, width,
                 height);
}

QGroupBox* FormWindow::addFrame(const char* name, const QString& caption, int left, int top,
                                int width, int height, QWidget* parent) {
    return place(new QGroupBox(caption, parent ? parent : m_client), name, left, top, width,
                 height);
}
