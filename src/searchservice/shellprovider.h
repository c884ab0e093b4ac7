// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace searchservice {

class Service;

// GNOME Shell's search provider, version 2. The shell copies an activated result's
// clipboardText itself, which works on Wayland, where a service without a window owns no
// clipboard.
class ShellProvider : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")
public:
    static constexpr char Path[] = "/org/tralumet/Tralumet95/SearchProvider";

    explicit ShellProvider(Service& service, QObject* parent = nullptr);
    // The D-Bus type of the result metas, before the object is registered.
    static void registerTypes();

public slots:
    QStringList GetInitialResultSet(const QStringList& terms);
    QStringList GetSubsearchResultSet(const QStringList& previousResults, const QStringList& terms);
    QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    void LaunchSearch(const QStringList& terms, uint timestamp);

private:
    Service& m_service;
};

} // namespace searchservice
