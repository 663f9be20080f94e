// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "viewer/viewingoptionsdialog.h"

#include "core/cards/cardset.h"
#include "shell/framedoptionbutton.h"
#include "shell/programicon.h"
#include "viewer/viewertexts.h"
#include "viewer/viewingoptionscontrols.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

ViewingOptionsDialog::ViewingOptionsDialog(const CardSet& cards, Settings& settings,
                                           LeaveHandler left)
    : m_cards(cards)
    , m_settings(settings)
    , m_left(std::move(left)) {
    setObjectName(QString::fromLatin1(ViewingOptionsControls::Dialog));
    setWindowTitle(tr("Options"));
    setWindowIcon(programIcon());

    m_cardOrderFrame =
        addGroupBox(ViewingOptionsControls::CardOrderFrame, tr("Card Order"), 120, 120, 2652, 2052);
    // Every option button is labelled by its frame for a screen reader, and chosen by its
    // action as by a click.
    const auto addOption = [this](const char* name, const QString& caption, int x, int y, int width,
                                  QGroupBox* frame, QWidget* parent) {
        return place(new FramedOptionButton(caption, frame, parent), name, x, y, width, 372);
    };
    m_sequentialForwardOption =
        addOption(ViewingOptionsControls::SequentialForward, tr("Sequential Forward"), 120, 360,
                  1932, m_cardOrderFrame, m_cardOrderFrame);
    m_sequentialBackwardOption =
        addOption(ViewingOptionsControls::SequentialBackward, tr("Sequential Backward"), 120, 720,
                  2052, m_cardOrderFrame, m_cardOrderFrame);
    m_randomRepeatingOption =
        addOption(ViewingOptionsControls::RandomRepeating, tr("Random Repeating"), 120, 1080, 2172,
                  m_cardOrderFrame, m_cardOrderFrame);
    m_randomNonRepeatingOption =
        addOption(ViewingOptionsControls::RandomNonRepeating, tr("Random Non-repeating"), 120, 1440,
                  2412, m_cardOrderFrame, m_cardOrderFrame);

    // The face buttons lie on the window itself, inside the outline of the card face
    // frame, which is built first so that they sit above it.
    m_cardFaceFrame =
        addGroupBox(ViewingOptionsControls::CardFaceFrame, tr("Card Face"), 3000, 120, 3372, 1452);
    m_frontFirstOption = addOption(ViewingOptionsControls::FrontFirst, QString(), 3120, 480, 3132,
                                   m_cardFaceFrame, client());
    m_backFirstOption = addOption(ViewingOptionsControls::BackFirst, QString(), 3120, 840, 3132,
                                  m_cardFaceFrame, client());

    m_colourChanges = addCheckBox(ViewingOptionsControls::ColourChanges, tr("Color Changes?"), 3000,
                                  1800, 1692, 372);
    m_okButton = addButton(ViewingOptionsControls::Ok, tr("OK"), 2400, 2520, 972, 372);

    for (QRadioButton* option : {m_sequentialForwardOption, m_sequentialBackwardOption,
                                 m_randomRepeatingOption, m_randomNonRepeatingOption})
        widenToCaption(option, m_cardOrderFrame->width() - Twips::toPixels(120));

    for (QGroupBox* frame : {m_cardOrderFrame, m_cardFaceFrame})
        frame->setFocusPolicy(Qt::NoFocus);

    // Qt looks for the other options of a group among all buttons below the parent, those
    // inside the card order frame too; explicit groups keep each set exclusive.
    auto* orders = new QButtonGroup(this);
    for (const auto& [option, order] : cardOrderOptions())
        orders->addButton(option);
    auto* faces = new QButtonGroup(this);
    faces->addButton(m_frontFirstOption);
    faces->addButton(m_backFirstOption);
    for (QButtonGroup* group : {orders, faces})
        tabIntoCheckedButton(group);

    // Selected without storing anything; the settings decide which buttons show.
    m_sequentialForwardOption->setChecked(true);
    m_frontFirstOption->setChecked(true);

    setTabOrder(m_frontFirstOption, m_backFirstOption);
    setTabOrder(m_backFirstOption, m_sequentialBackwardOption);
    setTabOrder(m_sequentialBackwardOption, m_randomRepeatingOption);
    setTabOrder(m_randomRepeatingOption, m_randomNonRepeatingOption);
    setTabOrder(m_randomNonRepeatingOption, m_okButton);
    setTabOrder(m_okButton, m_sequentialForwardOption);
    setTabOrder(m_sequentialForwardOption, m_colourChanges);

    // Only a click stores: the program checking a button or the box stores nothing.
    for (const auto& [option, order] : cardOrderOptions()) {
        connect(option, &QRadioButton::clicked, this,
                [this, chosen = order]() { m_settings.cardOrder = chosen; });
    }
    connect(m_frontFirstOption, &QRadioButton::clicked, this,
            [this]() { m_settings.faceOrder = FaceOrder::FrontFirst; });
    connect(m_backFirstOption, &QRadioButton::clicked, this,
            [this]() { m_settings.faceOrder = FaceOrder::BackFirst; });
    connect(m_colourChanges, &QCheckBox::clicked, this,
            [this](bool checked) { m_settings.colourChanges = checked ? 1 : 0; });
    connect(m_okButton, &QPushButton::clicked, this, &ViewingOptionsDialog::okClicked);

    setBackground(QColor(255, 255, 255));
    placeWindow(876, 1524, 6420, 3264, false);

    refreshCaptions();
}

void ViewingOptionsDialog::open() {
    refreshCaptions();
    show();
    raise();
    activateWindow();
}

QList<std::pair<QRadioButton*, CardOrder>> ViewingOptionsDialog::cardOrderOptions() const {
    return {{m_sequentialForwardOption, CardOrder::SequentialForward},
            {m_sequentialBackwardOption, CardOrder::SequentialBackward},
            {m_randomRepeatingOption, CardOrder::RandomRepeating},
            {m_randomNonRepeatingOption, CardOrder::RandomNonRepeating}};
}

void ViewingOptionsDialog::selectFaceOrder(FaceOrder order) {
    (order == FaceOrder::FrontFirst ? m_frontFirstOption : m_backFirstOption)->setChecked(true);
}

void ViewingOptionsDialog::selectCardOrder(CardOrder order) {
    for (const auto& [option, optionOrder] : cardOrderOptions()) {
        if (optionOrder == order)
            option->setChecked(true);
    }
}

void ViewingOptionsDialog::refreshCaptions() {
    m_frontFirstOption->setText(literalCaption(faceOrderText(m_cards, true)));
    m_backFirstOption->setText(literalCaption(faceOrderText(m_cards, false)));
    // A value other than 0 and 1, from an altered settings file, counts as on.
    m_colourChanges->setChecked(m_settings.colourChanges != 0);
}

void ViewingOptionsDialog::okClicked() {
    hide();
    if (m_left)
        m_left();
}

void ViewingOptionsDialog::keyPressEvent(QKeyEvent* event) {
    // Escape leaves the dialog as its close box does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    FixedLayoutWindow::keyPressEvent(event);
}

void ViewingOptionsDialog::closeEvent(QCloseEvent* event) {
    event->accept();
    hide();
    if (m_left)
        m_left();
}
