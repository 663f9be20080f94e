// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/cards/settings.h"
#include "shell/fixedlayoutwindow.h"

#include <functional>
#include <utility>

class CardSet;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The viewing options: card order, which face comes first and whether the card
// background alternates. Every click changes its setting at once; there is no Cancel.
// "OK" hides the dialog and the close box ends it; both hand back to the viewer.
class ViewingOptionsDialog : public FixedLayoutWindow {
    Q_OBJECT
public:
    // Runs when the user leaves the dialog, with "OK" or the close box.
    using LeaveHandler = std::function<void()>;

    // Builds the dialog hidden, with captions from the set in memory. Building it
    // changes no setting.
    ViewingOptionsDialog(const CardSet& cards, Settings& settings, LeaveHandler left);

    // Shows the dialog as an ordinary window, its captions brought up to date.
    void open();

    // The program selecting a button: the setting already holds the value, so only the
    // button changes. FrontFirst selects front first, any other value back first; a card
    // order outside the four selects nothing.
    void selectFaceOrder(FaceOrder order);
    void selectCardOrder(CardOrder order);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QList<std::pair<QRadioButton*, CardOrder>> cardOrderOptions() const;
    void refreshCaptions();
    void okClicked();

    const CardSet& m_cards;
    Settings& m_settings;
    LeaveHandler m_left;

    QGroupBox* m_cardOrderFrame = nullptr;
    QRadioButton* m_sequentialForwardOption = nullptr;
    QRadioButton* m_sequentialBackwardOption = nullptr;
    QRadioButton* m_randomRepeatingOption = nullptr;
    QRadioButton* m_randomNonRepeatingOption = nullptr;
    QGroupBox* m_cardFaceFrame = nullptr;
    QRadioButton* m_frontFirstOption = nullptr;
    QRadioButton* m_backFirstOption = nullptr;
    QCheckBox* m_colourChanges = nullptr;
    QPushButton* m_okButton = nullptr;
};
