#pragma once

#include "platform/commondialog.h"
#include "shell/formwindow.h"

#include <QPointer>

struct AppContext;
class QAction;
class QLabel;
class QPushButton;
class TextBox;

// The card editor: the face titles and one card at a time of the set in memory, bound
// to it so that every change of a box lands in the set at once. The shape commands,
// the file commands and the save prompt live here too; leaving the window shows the
// start window again.
class frmEdit : public FormWindow {
    Q_OBJECT
public:
    frmEdit(AppContext& app, QWidget* startWindow);

    // Shows the window on card 1 with no changes counted, the focus on ">" or, in a set
    // of one card, on "Append Blank Card".
    void open();

    int curCard() const { return CurCard; }
    int changesMade() const { return ChangesMade; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    TextBox* addTextBox(const char* name, int left, int top, int width, int height, int limit);
    QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption,
                         const QKeySequence& key = {});

    // Shows card CurCard and enables the commands that fit it. When that disables the
    // button holding the focus, the focus goes to the first enabled control of
    // focusIfDisabled ("Append Blank Card", else the front text box).
    void ShowCard();
    void ShowCard(const QList<QWidget*>& focusIfDisabled);
    void ApplyFont();
    void setGroupEnabled(const QList<QPushButton*>& buttons, const QList<QAction*>& items,
                         bool enabled);
    void focusFirstEnabled(const QList<QWidget*>& candidates);

    // Navigation.
    void FirstCard();
    void PreviousCard();
    void NextCard();
    void LastCard();
    void GotoCard();
    void enterPressedIn(TextBox* box);

    // Shape of the set.
    void AppendCard();
    void InsertCard();
    void DeleteCurrentCard();
    void NewSetWithPrompt();
    void NewSetWithoutPrompt();

    // Files, font and leaving.
    // AskSaveChanges and SaveSetAs return false when the user chose a file and the set
    // could not be saved to it; a command that would then discard the set stops instead,
    // and leaving, which cannot stop, asks again.
    bool AskSaveChanges();
    void OpenSet();
    bool SaveSetAs();
    void AppendSetToFile();
    void AppendSetToFileFromButton();
    void SetFont();

    AppContext& m_app;
    QPointer<QWidget> m_startWindow;
    CommonDialog CMDialog1;

    int CurCard = 1;     // the card on show, 1 to the card count
    int ChangesMade = 0; // 1 once the set was changed since it was last saved or opened
    bool m_left = false; // the closing steps have run

    QLabel* lblFont = nullptr;
    QLabel* lblTotCards = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    TextBox* Text3 = nullptr;
    TextBox* Text4 = nullptr;
    TextBox* Text1 = nullptr;
    TextBox* Text2 = nullptr;
    QPushButton* cmdBeginning = nullptr;
    QPushButton* cmdPrev = nullptr;
    QPushButton* cmdGoto = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdEnd = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdAppend = nullptr;
    QPushButton* cmdNewSet = nullptr;
    QPushButton* cmdQuit = nullptr;
    QPushButton* cmdInsert = nullptr;

    QAction* mnuNewSet = nullptr;
    QAction* mnuLoad = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuAppend = nullptr;
    QAction* mnuQuit = nullptr;
    QAction* mnuFont = nullptr;
    QAction* mnuFirst = nullptr;
    QAction* mnuPrevious = nullptr;
    QAction* mnuNext = nullptr;
    QAction* mnuLast = nullptr;
    QAction* mnuGoto = nullptr;
    QAction* mnuInsert = nullptr;
    QAction* mnuAdd = nullptr;
    QAction* mnuDelete = nullptr;
};
