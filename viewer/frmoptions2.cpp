#include "viewer/frmoptions2.h"

#include "core/cardset.h"
#include "core/settings.h"
#include "shell/twips.h"
#include "viewer/viewertexts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

frmOptions2::frmOptions2(const CardSet& cards, Settings& settings, LeaveHandler left)
    : m_cards(cards)
    , m_settings(settings)
    , m_left(std::move(left)) {
    setObjectName(QStringLiteral("frmOptions2"));
    setWindowTitle(QStringLiteral("Options"));
    setWindowIcon(programIcon());
    // Closing the dialog ends it; "OK" only hides it.
    setAttribute(Qt::WA_DeleteOnClose);

    Frame1 = addFrame("Frame1", QStringLiteral("Card Order"), 120, 120, 2652, 2052);
    optSeqFor =
        addOption("optSeqFor", QStringLiteral("Sequential Forward"), 120, 360, 1932, 372, Frame1);
    optSeqBack =
        addOption("optSeqBack", QStringLiteral("Sequential Backward"), 120, 720, 2052, 372, Frame1);
    optRandRep =
        addOption("optRandRep", QStringLiteral("Random Repeating"), 120, 1080, 2172, 372, Frame1);
    optRandNon = addOption("optRandNon", QStringLiteral("Random Non-repeating"), 120, 1440, 2412,
                           372, Frame1);

    // The face buttons lie on the window itself, inside the outline of Frame2, which is
    // built first so that they sit above it.
    Frame2 = addFrame("Frame2", QStringLiteral("Card Face"), 3000, 120, 3372, 1452);
    optFrontBack = addOption("optFrontBack", QString(), 3120, 480, 3132, 372);
    optBackFront = addOption("optBackFront", QString(), 3120, 840, 3132, 372);

    Check1 = addCheckBox("Check1", QStringLiteral("Color Changes?"), 3000, 1800, 1692, 372);
    cmdOK = addButton("cmdOK", QStringLiteral("OK"), 2400, 2520, 972, 372);

    for (QRadioButton* option : {optSeqFor, optSeqBack, optRandRep, optRandNon})
        widenToCaption(option, Frame1->width() - Twips::toPixels(120));

    for (QGroupBox* frame : {Frame1, Frame2})
        frame->setFocusPolicy(Qt::NoFocus);

    m_orderGroup = new QButtonGroup(this);
    m_orderGroup->addButton(optSeqFor, 1);
    m_orderGroup->addButton(optSeqBack, 2);
    m_orderGroup->addButton(optRandRep, 3);
    m_orderGroup->addButton(optRandNon, 4);
    m_faceGroup = new QButtonGroup(this);
    m_faceGroup->addButton(optFrontBack, 1);
    m_faceGroup->addButton(optBackFront, 2);

    // Selected without storing anything; the settings decide which buttons show.
    optSeqFor->setChecked(true);
    optFrontBack->setChecked(true);

    setTabOrder(optFrontBack, optBackFront);
    setTabOrder(optBackFront, optSeqBack);
    setTabOrder(optSeqBack, optRandRep);
    setTabOrder(optRandRep, optRandNon);
    setTabOrder(optRandNon, cmdOK);
    setTabOrder(cmdOK, optSeqFor);
    setTabOrder(optSeqFor, Check1);

    // Only a click stores: the program checking a button or the box stores nothing.
    connect(m_orderGroup, &QButtonGroup::idClicked, this,
            [this](int order) { m_settings.CardOrder = static_cast<qint16>(order); });
    connect(m_faceGroup, &QButtonGroup::idClicked, this,
            [this](int face) { m_settings.FaceOrder = static_cast<qint16>(face); });
    connect(Check1, &QCheckBox::clicked, this,
            [this](bool checked) { m_settings.ColorChanges = checked ? 1 : 0; });
    connect(cmdOK, &QPushButton::clicked, this, &frmOptions2::okClicked);

    setBackground(QColor(255, 255, 255));
    placeForm(876, 1524, 6420, 3264, false);

    RefreshOptionCaptions();
}

void frmOptions2::open() {
    RefreshOptionCaptions();
    show();
    raise();
    activateWindow();
}

void frmOptions2::selectFaceOrder(int faceOrder) {
    (faceOrder == 1 ? optFrontBack : optBackFront)->setChecked(true);
}

void frmOptions2::selectCardOrder(int cardOrder) {
    if (QAbstractButton* button = m_orderGroup->button(cardOrder))
        button->setChecked(true);
}

void frmOptions2::RefreshOptionCaptions() {
    optFrontBack->setText(FaceOrderText(m_cards, true));
    optBackFront->setText(FaceOrderText(m_cards, false));
    // A value other than 0 and 1, from an altered settings file, counts as on.
    Check1->setChecked(m_settings.ColorChanges != 0);
}

void frmOptions2::changeEvent(QEvent* event) {
    FormWindow::changeEvent(event);
    // Coming back to the dialog shows the titles of the set as it now is.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        RefreshOptionCaptions();
}

void frmOptions2::okClicked() {
    hide();
    if (m_left)
        m_left(Leaving::Hidden);
}

void frmOptions2::closeEvent(QCloseEvent* event) {
    event->accept();
    hide();
    if (m_left)
        m_left(Leaving::Closed);
}
