// SPDX-License-Identifier: GPL-3.0-or-later
// A KRunner client of KDE Frameworks 5 (Qt 5, of its own, so that nothing of the product links
// Qt 5): it finds the runners as KRunner does, from the description files installed in
// krunner/dbusplugins of the data folders, loads ours, and matches each query given on the
// command line through D-Bus. Each query is followed by the matches it must give, as
// "text|subtext", and "--" ends them; it fails on any difference.
//   krunner_client "12 in to cm" "30.48 Centimeters|12 Inches" -- "12 ft to in" --
#include <KRunner/QueryMatch>
#include <KRunner/RunnerManager>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

const QString RunnerId = QStringLiteral("org.tralumet.Tralumet95");

QStringList matchesOf(Plasma::RunnerManager& manager, const QString& query)
{
    QEventLoop loop;
    QObject::connect(&manager, &Plasma::RunnerManager::queryFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(20'000, &loop, &QEventLoop::quit);
    manager.launchQuery(query, RunnerId);
    loop.exec();
    QStringList matches;
    for (const Plasma::QueryMatch& match : manager.matches())
        matches.append(match.text() + QLatin1Char('|') + match.subtext());
    manager.reset();
    return matches;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir config;
    Plasma::RunnerManager manager(config.filePath(QStringLiteral("krunnerrc")));
    bool found = false;
    for (const KPluginMetaData& runner : Plasma::RunnerManager::runnerMetaDataList()) {
        if (runner.pluginId() != RunnerId)
            continue;
        found = true;
        manager.loadRunner(runner);
    }
    if (!found) {
        std::fprintf(stderr, "no description file of %s in krunner/dbusplugins\n",
                     qPrintable(RunnerId));
        return 1;
    }

    int faults = 0;
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (int i = 0; i < arguments.size(); ++i) {
        const QString query = arguments[i];
        QStringList expected;
        while (++i < arguments.size() && arguments[i] != QLatin1String("--"))
            expected.append(arguments[i]);
        const QStringList got = matchesOf(manager, query);
        if (got != expected) {
            std::fprintf(stderr, "%s: got [%s], expected [%s]\n", qPrintable(query),
                         qPrintable(got.join(QStringLiteral(", "))),
                         qPrintable(expected.join(QStringLiteral(", "))));
            ++faults;
        } else {
            std::printf("%s: [%s]\n", qPrintable(query),
                        qPrintable(got.join(QStringLiteral(", "))));
        }
    }
    return faults == 0 ? 0 : 1;
}
