#include "viewer/viewerlauncher.h"

#include "core/settings.h"
#include "shell/appcontext.h"
#include "viewer/frmoptions2.h"
#include "viewer/frmshow.h"

ViewerLauncher::ViewerLauncher(AppContext& app)
    : m_app(app) {}

ViewerLauncher::~ViewerLauncher() {
    // The program ends without closing its windows; they go without their closing steps.
    delete m_options.data();
    delete m_viewer.data();
}

void ViewerLauncher::open(QWidget* startWindow) {
    if (m_viewer && m_viewer->isVisible()) {
        m_viewer->raise();
        m_viewer->activateWindow();
        return;
    }
    m_viewer = new frmShow(m_app, startWindow, [this]() { showOptions(); });
    m_viewer->setAttribute(Qt::WA_DeleteOnClose);
    m_viewer->open();
}

frmShow* ViewerLauncher::viewer() const {
    return m_viewer.data();
}

frmOptions2* ViewerLauncher::options() const {
    return m_options.data();
}

void ViewerLauncher::NormalizeViewingOptions() {
    NormalizeViewingOptionValues(m_app.settings);
    frmOptions2& dialog = optionsDialog();
    dialog.selectFaceOrder(m_app.settings.FaceOrder);
    dialog.selectCardOrder(m_app.settings.CardOrder);
}

frmOptions2& ViewerLauncher::optionsDialog() {
    if (!m_options) {
        m_options = new frmOptions2(m_app.cards, m_app.settings, [this](frmOptions2::Leaving how) {
            // A closed dialog is on its way out; the next one is built afresh.
            if (how == frmOptions2::Leaving::Closed)
                m_options = nullptr;
            if (m_viewer)
                m_viewer->ShowAgain();
        });
    }
    return *m_options;
}

void ViewerLauncher::showOptions() {
    NormalizeViewingOptions();
    optionsDialog().open();
}
