#include "shell/messagetitle.h"

#include <QCoreApplication>

QString messageTitle() {
    return QCoreApplication::translate("MessageTitle", "Mnemo Cards");
}
