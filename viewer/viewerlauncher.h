#pragma once

#include <QPointer>

struct AppContext;
class frmOptions2;
class frmShow;
class QWidget;

// Opens the viewer from the start window and keeps its options dialog: a fresh viewer
// each time, which shows the start window again and goes away when the user leaves it,
// and one options dialog that lives, hidden, from start-up until the user closes it.
class ViewerLauncher {
public:
    explicit ViewerLauncher(AppContext& app);
    ~ViewerLauncher();
    ViewerLauncher(const ViewerLauncher&) = delete;
    ViewerLauncher& operator=(const ViewerLauncher&) = delete;

    void open(QWidget* startWindow);

    // Forces the two order settings into range and selects the matching buttons of the
    // options dialog, building it hidden when there is none.
    void NormalizeViewingOptions();

    // The viewer that is open (shown, or hidden behind its options dialog), or null.
    frmShow* viewer() const;
    // The options dialog, shown or hidden, or null while there is none.
    frmOptions2* options() const;

private:
    frmOptions2& optionsDialog();
    void showOptions();

    AppContext& m_app;
    QPointer<frmShow> m_viewer;
    QPointer<frmOptions2> m_options;
};
