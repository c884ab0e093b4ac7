// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QTimer>

namespace searchservice {

// The bus name the desktops call, started by the bus on the first call.
inline constexpr char BusName[] = "org.tralumet.Tralumet95.SearchProvider";

// What both desktops' interfaces share: the idle end and the main program's start.
class Service : public QObject
{
    Q_OBJECT
public:
    explicit Service(QDBusConnection connection, QObject* parent = nullptr);

    // Every call restarts the wait for the idle end.
    void called();
    // Starts the main program, which raises a running one, with the conversion chosen where
    // there is one.
    void openProgram(const QString& conversion);

private:
    // A desktop asks again at every key typed; after this long without a call the service ends,
    // and the bus starts it anew for the next.
    static constexpr int IdleMs = 30'000;

    void endIdle();

    QDBusConnection m_connection;
    QTimer m_idle;
};

} // namespace searchservice
