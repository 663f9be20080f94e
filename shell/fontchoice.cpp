#include "shell/fontchoice.h"

#include "core/settings.h"
#include "platform/commondialog.h"
#include "shell/appcontext.h"

void ChooseCardFont(AppContext& app, QWidget* parent) {
    CommonDialog& dialog = app.CMDialog2;
    dialog.Max = 20;
    dialog.Min = 20;
    dialog.Flags = CommonDialog::FontBoth | CommonDialog::FontLimitSize |
                   CommonDialog::FontWysiwyg | CommonDialog::FontForceExist |
                   CommonDialog::FontScalableOnly;
    if (dialog.ShowFont(parent) && !dialog.FontName.isEmpty())
        app.settings.CardFont = dialog.FontName;
}
