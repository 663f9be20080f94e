#pragma once

#include "core/cardset.h"
#include "core/settings.h"
#include "editor/editorlauncher.h"
#include "editor/frmedit.h"
#include "editor/textbox.h"
#include "platform/commondialog.h"
#include "platform/testing/scriptedplatform.h"
#include "shell/appcontext.h"

#include <QAction>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <memory>

// A set of `count` cards titled "Fronts"/"Backs" whose card i reads "front i"/"back i".
void FillCards(CardSet& set, int count);

// The editor as the start window opens it, on a scripted desktop.
class EditorFixture {
public:
    explicit EditorFixture(int cardCount = 1);
    ~EditorFixture();

    // Opens the editor through the launcher and waits until it is the active window.
    // Returns null (and the test has failed) when it did not come up.
    frmEdit* open();

    frmEdit* editor() const { return m_editor; }

    QPushButton* button(const char* name) const;
    QAction* action(const char* name) const;
    TextBox* box(const char* name) const;
    QLabel* label(const char* name) const;
    QString focusName() const;

    // Each fails the running test if the control is missing or disabled.
    void click(const char* buttonName);
    void trigger(const char* actionName);
    // Keys to whatever holds the focus, the way a user's keyboard reaches it.
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString& text);
    // Moves to card n with the "Goto #" box, or with the first-card command for card 1.
    void showCard(int n);

    ScriptedPlatform platform;
    std::unique_ptr<CardSet> cards = std::make_unique<CardSet>();
    Settings settings;
    CommonDialog cmDialog2{platform};
    AppContext app{*cards, settings, platform, cmDialog2};
    QWidget startWindow;
    EditorLauncher launcher{app};

private:
    QPointer<frmEdit> m_editor;
};
