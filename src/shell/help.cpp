// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/help.h"

#include "platform/platform.h"
#include "shell/helpcontrols.h"
#include "shell/programinfo.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

namespace {

// The topics in the order of the Help menu; a topic's title is its menu caption
// without the access-key mark.
struct TopicItem {
    // The key helpTitle() searches for, and the value each menu action passes to showHelpTopic().
    HelpTopic topic;
    // Becomes the action's object name through fromLatin1(), so it must stay within Latin-1.
    const char* name;
    // The untranslated source text. It is looked up at each use under the context "Help", which
    // must match the context in the table's marks or the translation is not found.
    const char* caption;
};
// QT_TRANSLATE_NOOP only marks the captions for the translation tools; a constant table cannot
// hold translated text, which depends on the translators installed at run time. A new topic needs
// a row here for its title and menu item, and a case in helpText() for its body.
constexpr TopicItem TopicItems[] = {
    {HelpTopic::EnteringCards, HelpControls::EnteringCardsItem,
     QT_TRANSLATE_NOOP("Help", "&Entering Cards")},
    {HelpTopic::InternationalCharacters, HelpControls::InternationalCharactersItem,
     QT_TRANSLATE_NOOP("Help", "&International Characters")},
    {HelpTopic::ViewingCards, HelpControls::ViewingCardsItem,
     QT_TRANSLATE_NOOP("Help", "&Viewing Cards")},
    {HelpTopic::PrintingCards, HelpControls::PrintingCardsItem,
     QT_TRANSLATE_NOOP("Help", "&Printing Cards")},
};

} // namespace

// Translates first and strips afterwards, because a translation may put its access key on another
// letter. Every "&" is removed, so "&Viewing Cards" gives "Viewing Cards".
QString helpTitle(HelpTopic topic) {
    for (const TopicItem& item : TopicItems) {
        if (item.topic == topic)
            return QCoreApplication::translate("Help", item.caption).remove(QLatin1Char('&'));
    }
    // A topic without a row in the table gets a null string as its title.
    return {};
}

// Each topic is a single translation source, so the whole text is its lookup key: changing even
// one space or line feed here makes existing translations of that topic miss until they are
// updated too.
QString helpText(HelpTopic topic) {
    switch (topic) {
    case HelpTopic::EnteringCards:
        // Adjacent literals join into one string, so lines break only at "\n". The leading spaces
        // belong to the text and indent continuation lines under their step.
        return QCoreApplication::translate(
            "Help", "To enter a set of mnemo cards, follow these steps:\n"
                    "\n"
                    "1.  At the first screen, click on 'Edit Set'.\n"
                    "2.  Enter the titles of the front and back faces.\n"
                    "      For example, the front could be English and the\n"
                    "      back could be German.\n"
                    "3.  Enter the text for the front of the card.\n"
                    "4.  Press 'Enter'.  This will highlight the next field.\n"
                    "5.  Enter the text for the back of the card.\n"
                    "6.  Press 'Enter'.  This will highlight 'Append Blank Card'.\n"
                    "7.  If you want another card in this set, press 'Enter'\n"
                    "      and return to step 3.  Otherwise, save the card set\n"
                    "      and click on 'Quit'.");
    case HelpTopic::InternationalCharacters:
        // The accented letters are written as escapes, which keeps the source in plain ASCII.
        // translate() reads its source text as UTF-8, so the compiler must encode narrow literals
        // as UTF-8 for them to show correctly.
        return QCoreApplication::translate(
            "Help", "To use international characters in a set of mnemo cards:\n"
                    "\n"
                    "1.  Open Control Panel and select 'International'.\n"
                    "2.  Change 'Keyboard Layout' to 'US-International'.\n"
                    "3.  International characters are typed by:\n"
                    "      A.  Typing the special symbol followed by the\n"
                    "            over which it is to appear.\n"
                    "      ex:  \u00E1 is typed by typing ' followed by a.\n"
                    "      B.  Typing a keyboard shortcut for the letter.\n"
                    "      ex:  \u00DF is typed by pressing Ctrl-Alt-S.\n"
                    "\n"
                    "Note:  Use the Character Map provided with Windows\n"
                    "              to find the techniques for specific characters.\n"
                    "\n"
                    "For more information view the document 'internat.wri'\n"
                    "provided with this program.");
    case HelpTopic::ViewingCards:
        // Unlike the other topics, this one ends with a line feed.
        return QCoreApplication::translate("Help",
                                           "To view a set of mnemo cards, follow these steps:\n"
                                           "\n"
                                           "1.  Enter the cards or load the set for viewing.\n"
                                           "2.  On the first screen, click 'View Set'.\n"
                                           "3.  Select 'Options' from the menu bar.\n"
                                           "4.  Choose options, click 'OK'.\n"
                                           "5.  Click 'Next Card' to view the next card.\n"
                                           "6.  Click 'Flip Card' to view the opposite face.\n"
                                           "\n"
                                           "Note:  Viewing previous cards is only available when\n"
                                           "              you view cards sequentially.\n");
    case HelpTopic::PrintingCards:
        return QCoreApplication::translate(
            "Help", "To print a set of mnemo cards, follow these steps:\n"
                    "\n"
                    "1.  At the first screen, click on 'Print Set'.\n"
                    "2.  Load the set you wish to print.\n"
                    "3.  Select options for:\n"
                    "      A.  Which face of the cards to print.\n"
                    "      B.  Which font to use.\n"
                    "      C.  Which borders to use.\n"
                    "4.  Click on 'Print'.\n"
                    "5.  Select which cards to print, click 'OK'.\n"
                    "      (The program calls each card a 'page' even though\n"
                    "      three cards are printed on each sheet of paper.)\n"
                    "6.  Remove your paper from the printer, turn it over, and\n"
                    "      print the other face of the cards.\n"
                    "Note:  To speed printing on dot matrix printers, select\n"
                    "              the 'Indicate corners' option.");
    }
    // Reached only with a value outside the four enumerators, since each case returns. With no
    // default label, a compiler can warn when a new enumerator has no case.
    return {};
}

// Text and title come from the same topic, so the box is headed by the caption of the menu item
// that opened it. The answer is not looked at, as Ok is the only button.
void showHelpTopic(Platform& platform, QWidget* parent, HelpTopic topic) {
    platform.messageBox(parent, helpText(topic), helpTitle(topic), MessageIcon::None,
                        MessageButtons::Ok);
}

void showAbout(Platform& platform, QWidget* parent) {
    // The version is filled in after translation, so a translation can place %1 wherever its word
    // order needs it.
    platform.messageBox(parent,
                        QCoreApplication::translate("Help", "Mnemo Cards ver. %1")
                            .arg(QLatin1String(ProgramInfo::Version)),
                        QCoreApplication::translate("Help", "About Mnemo Cards"),
                        MessageIcon::Information, MessageButtons::Ok);
}

// The menu bar owns the new menu, and the menu owns its actions, so the caller must not delete the
// returned pointer. parent has two roles: it is handed on to the message boxes and it bounds the
// life of the connections.
QMenu* addHelpMenu(QMenuBar* menuBar, Platform& platform, QWidget* parent) {
    QMenu* menu = menuBar->addMenu(QCoreApplication::translate("Help", "&Help"));
    menu->setObjectName(QString::fromLatin1(HelpControls::HelpMenu));
    // The bar shows the menu through this action, so it carries the same name and a search for
    // either object succeeds.
    menu->menuAction()->setObjectName(QString::fromLatin1(HelpControls::HelpMenu));
    for (const TopicItem& item : TopicItems) {
        // Here the caption keeps its "&", which marks the access key: E for "&Entering Cards".
        QAction* action = menu->addAction(QCoreApplication::translate("Help", item.caption));
        action->setObjectName(QString::fromLatin1(item.name));
        // Copied so that the lambda holds the topic by value and does not depend on the loop
        // variable.
        const HelpTopic topic = item.topic;
        // With parent as context, the connection ends when parent is destroyed, so the captured
        // pointer is not used after that. parent must not be null, because connect() refuses a
        // null context. platform is captured by reference and must outlive parent.
        QObject::connect(action, &QAction::triggered, parent,
                         [&platform, parent, topic]() { showHelpTopic(platform, parent, topic); });
    }
    return menu;
}
