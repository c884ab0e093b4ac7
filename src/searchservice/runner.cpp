// SPDX-License-Identifier: GPL-3.0-or-later
#include "searchservice/runner.h"

#include "searchservice/answers.h"
#include "searchservice/service.h"

#include <QCoreApplication>
#include <QDBusMetaType>

namespace searchservice {

namespace {

// KRunner's match types: an exact match, or one of several the query could mean.
constexpr int ExactMatch = 100;
constexpr int PossibleMatch = 30;
const QString OpenAction = QStringLiteral("open");
const QString Icon = QStringLiteral("org.tralumet.Tralumet95");

} // namespace

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteMatch& match)
{
    argument.beginStructure();
    argument << match.id << match.text << match.iconName << match.type << match.relevance
             << match.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteMatch& match)
{
    argument.beginStructure();
    argument >> match.id >> match.text >> match.iconName >> match.type >> match.relevance
        >> match.properties;
    argument.endStructure();
    return argument;
}

QDBusArgument& operator<<(QDBusArgument& argument, const RemoteAction& action)
{
    argument.beginStructure();
    argument << action.id << action.text << action.iconName;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, RemoteAction& action)
{
    argument.beginStructure();
    argument >> action.id >> action.text >> action.iconName;
    argument.endStructure();
    return argument;
}

Runner::Runner(Service& service, QObject* parent) : QObject(parent), m_service(service) { }

void Runner::registerTypes()
{
    qDBusRegisterMetaType<RemoteMatch>();
    qDBusRegisterMetaType<QList<RemoteMatch>>();
    qDBusRegisterMetaType<RemoteAction>();
    qDBusRegisterMetaType<QList<RemoteAction>>();
}

QList<RemoteAction> Runner::Actions()
{
    m_service.called();
    return {
        {OpenAction, QCoreApplication::translate("SearchService", "Open in Tralumet 95"), Icon}};
}

QList<RemoteMatch> Runner::Match(const QString& query)
{
    m_service.called();
    const QList<search::Match> matches = search::readQuery(query);
    QList<RemoteMatch> remote;
    for (const search::Match& match : matches) {
        const Answer answer = answerOf(match);
        remote.append({answer.id,
                       answer.name,
                       Icon,
                       matches.size() == 1 ? ExactMatch : PossibleMatch,
                       1.0,
                       {{QStringLiteral("subtext"), answer.description},
                        {QStringLiteral("actions"), QStringList {OpenAction}}}});
    }
    return remote;
}

void Runner::Run(const QString& matchId, const QString&)
{
    m_service.called();
    // Both the match itself and its one action open the program.
    if (const std::optional<search::Match> match = matchOfId(matchId))
        m_service.openProgram(conversionQuery(*match));
}

} // namespace searchservice
