// SPDX-License-Identifier: GPL-3.0-or-later
#include "searchservice/shellprovider.h"

#include "searchservice/answers.h"
#include "searchservice/service.h"

#include <QDBusMetaType>

namespace searchservice {

namespace {

QStringList idsOf(const QStringList& terms)
{
    QStringList ids;
    for (const search::Match& match : matchesOf(terms))
        ids.append(idOf(match));
    return ids;
}

} // namespace

ShellProvider::ShellProvider(Service& service, QObject* parent)
    : QObject(parent), m_service(service)
{ }

void ShellProvider::registerTypes()
{
    qDBusRegisterMetaType<QList<QVariantMap>>();
}

QStringList ShellProvider::GetInitialResultSet(const QStringList& terms)
{
    m_service.called();
    return idsOf(terms);
}

QStringList ShellProvider::GetSubsearchResultSet(const QStringList&, const QStringList& terms)
{
    // A longer query may name other units altogether: it is read anew.
    m_service.called();
    return idsOf(terms);
}

QList<QVariantMap> ShellProvider::GetResultMetas(const QStringList& identifiers)
{
    m_service.called();
    QList<QVariantMap> metas;
    for (const QString& id : identifiers) {
        const std::optional<search::Match> match = matchOfId(id);
        if (!match)
            continue;
        const Answer answer = answerOf(*match);
        metas.append({{QStringLiteral("id"), answer.id},
                      {QStringLiteral("name"), answer.name},
                      {QStringLiteral("description"), answer.description},
                      {QStringLiteral("clipboardText"), answer.clipboardText},
                      {QStringLiteral("gicon"), QStringLiteral("org.tralumet.Tralumet95")}});
    }
    return metas;
}

void ShellProvider::ActivateResult(const QString&, const QStringList&, uint)
{
    // The shell has copied the result's clipboardText; there is nothing more to do.
    m_service.called();
}

void ShellProvider::LaunchSearch(const QStringList& terms, uint)
{
    m_service.called();
    // The program gets the conversion in the catalogue's words, never the text typed.
    const QList<search::Match> matches = matchesOf(terms);
    m_service.openProgram(matches.isEmpty() ? QString() : conversionQuery(matches.first()));
}

} // namespace searchservice
