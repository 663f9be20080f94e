#pragma once

#include "shell/formwindow.h"

#include <functional>

struct CardSet;
struct Settings;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The viewing options: card order, which face comes first and whether the card
// background alternates. Every click changes its setting at once; there is no Cancel.
// "OK" hides the dialog and the close box destroys it; both hand back to the viewer.
class frmOptions2 : public FormWindow {
    Q_OBJECT
public:
    enum class Leaving { Hidden, Closed };
    using LeaveHandler = std::function<void(Leaving how)>;

    // Builds the dialog hidden, with captions from the set in memory. Building it
    // changes no setting.
    frmOptions2(const CardSet& cards, Settings& settings, LeaveHandler left);

    // Shows the dialog as an ordinary window, its captions brought up to date.
    void open();

    // The program selecting a button: the setting already holds the value, so only the
    // button changes. FaceOrder 1 selects front first, any other value back first.
    void selectFaceOrder(int faceOrder);
    void selectCardOrder(int cardOrder);

    void RefreshOptionCaptions();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void okClicked();

    const CardSet& m_cards;
    Settings& m_settings;
    LeaveHandler m_left;

    QGroupBox* Frame1 = nullptr;
    QRadioButton* optSeqFor = nullptr;
    QRadioButton* optSeqBack = nullptr;
    QRadioButton* optRandRep = nullptr;
    QRadioButton* optRandNon = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* optFrontBack = nullptr;
    QRadioButton* optBackFront = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QButtonGroup* m_orderGroup = nullptr;
    QButtonGroup* m_faceGroup = nullptr;
};
