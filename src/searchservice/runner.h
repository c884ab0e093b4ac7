// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusArgument>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

namespace searchservice {

class Service;

// A match as KRunner's D-Bus runners give it: (id, text, icon, type, relevance, properties).
struct RemoteMatch
{
    QString id;
    QString text;
    QString iconName;
    int type = 0;
    double relevance = 0;
    QVariantMap properties;
};

// An action of the matches: (id, text, icon).
struct RemoteAction
{
    QString id;
    QString text;
    QString iconName;
};

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match);
QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action);
const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action);

// KRunner's D-Bus runner. KRunner copies a match's text with its own copy action; running a match
// opens the main program with its conversion.
class Runner : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.krunner1")
public:
    static constexpr char Path[] = "/org/tralumet/Tralumet95/Runner";

    explicit Runner(Service& service, QObject* parent = nullptr);
    // The D-Bus types of the matches and actions, before the object is registered.
    static void registerTypes();

public slots:
    QList<searchservice::RemoteAction> Actions();
    QList<searchservice::RemoteMatch> Match(const QString& query);
    void Run(const QString& matchId, const QString& actionId);

private:
    Service& m_service;
};

} // namespace searchservice

Q_DECLARE_METATYPE(searchservice::RemoteMatch)
Q_DECLARE_METATYPE(searchservice::RemoteAction)
