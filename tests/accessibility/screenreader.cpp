// SPDX-FileCopyrightText: 2026 Mnemo Cards developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screenreader.h"

#include <QAccessibleBridge>
#include <QAccessibleBridgePlugin>
#include <QtPlugin>

namespace ScreenReader {

QList<HeardEvent>& heard() {
    static QList<HeardEvent> events;
    return events;
}

} // namespace ScreenReader

namespace {

class ListeningBridge : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface* /*root*/) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent* event) override {
        QString text;
        if (event->type() == QAccessible::TextUpdated) {
            text = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
        } else if (event->type() == QAccessible::ObjectShow) {
            // A notification is read out as it appears.
            QAccessibleInterface* iface = event->accessibleInterface();
            if (iface && iface->role() == QAccessible::Notification)
                text = iface->text(QAccessible::Name);
        }
        ScreenReader::heard().append({event->type(), event->object(), text});
    }
};

} // namespace

// Built into the test program as a static plugin, which Qt loads like an installed one.
class ListeningBridgePlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "screenreader.json")
public:
    // Qt keeps the bridges it loads for the whole run and never deletes them.
    QAccessibleBridge* create(const QString& /*key*/) override {
        static ListeningBridge bridge;
        return &bridge;
    }
};

Q_IMPORT_PLUGIN(ListeningBridgePlugin)

#include "screenreader.moc"
