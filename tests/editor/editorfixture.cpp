#include "tests/editor/editorfixture.h"

#include <QApplication>
#include <QTest>

void FillCards(CardSet& set, int count) {
    set.header().setFront(QStringLiteral("Fronts"));
    set.header().setBack(QStringLiteral("Backs"));
    for (int i = 1; i <= count; ++i) {
        set[i].setFront(QStringLiteral("front %1").arg(i));
        set[i].setBack(QStringLiteral("back %1").arg(i));
    }
    set.setCount(count);
}

EditorFixture::EditorFixture(int cardCount) {
    FillCards(*cards, cardCount);
    startWindow.setObjectName(QStringLiteral("frmStart"));
}

EditorFixture::~EditorFixture() {
    // Gone without its closing steps, as at the end of the program.
    delete m_editor.data();
}

frmEdit* EditorFixture::open() {
    launcher.open(&startWindow);
    m_editor = launcher.window();
    if (!m_editor) {
        QTest::qFail("the launcher showed no editor", __FILE__, __LINE__);
        return nullptr;
    }
    m_editor->activateWindow();
    if (!QTest::qWaitForWindowActive(m_editor)) {
        QTest::qFail("the editor did not become the active window", __FILE__, __LINE__);
        return nullptr;
    }
    return m_editor;
}

QPushButton* EditorFixture::button(const char* name) const {
    return m_editor ? m_editor->findChild<QPushButton*>(QString::fromLatin1(name)) : nullptr;
}

QAction* EditorFixture::action(const char* name) const {
    return m_editor ? m_editor->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
}

TextBox* EditorFixture::box(const char* name) const {
    return m_editor ? m_editor->findChild<TextBox*>(QString::fromLatin1(name)) : nullptr;
}

QLabel* EditorFixture::label(const char* name) const {
    return m_editor ? m_editor->findChild<QLabel*>(QString::fromLatin1(name)) : nullptr;
}

QString EditorFixture::focusName() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QStringLiteral("(none)");
}

void EditorFixture::click(const char* buttonName) {
    QPushButton* target = button(buttonName);
    if (!target || !target->isEnabled()) {
        QTest::qFail(qPrintable(QStringLiteral("button %1 is missing or disabled")
                                    .arg(QString::fromLatin1(buttonName))),
                     __FILE__, __LINE__);
        return;
    }
    QTest::mouseClick(target, Qt::LeftButton);
}

void EditorFixture::trigger(const char* actionName) {
    QAction* target = action(actionName);
    if (!target || !target->isEnabled()) {
        QTest::qFail(qPrintable(QStringLiteral("menu item %1 is missing or disabled")
                                    .arg(QString::fromLatin1(actionName))),
                     __FILE__, __LINE__);
        return;
    }
    target->trigger();
}

void EditorFixture::key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) {
        QTest::qFail("no widget has the focus", __FILE__, __LINE__);
        return;
    }
    QTest::keyClick(focus, key, modifiers);
}

void EditorFixture::type(const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) {
        QTest::qFail("no widget has the focus", __FILE__, __LINE__);
        return;
    }
    QTest::keyClicks(focus, text);
}

void EditorFixture::showCard(int n) {
    if (n == m_editor->curCard())
        return;
    if (n == 1) {
        trigger("mnuFirst");
        return;
    }
    platform.answerInput(QString::number(n));
    trigger("mnuGoto");
}
