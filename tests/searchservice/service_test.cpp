// SPDX-License-Identifier: GPL-3.0-or-later
// The search service as the desktops meet it: started by a bus of the test's own on the first
// call, answering GNOME Shell's and KRunner's interfaces, and ending by itself.
#include "searchservice/privatebus.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDirIterator>
#include <gtest/gtest.h>

namespace {

constexpr char ShellPath[] = "/org/tralumet/Tralumet95/SearchProvider";
constexpr char Shell[] = "org.gnome.Shell.SearchProvider2";
constexpr char RunnerPath[] = "/org/tralumet/Tralumet95/Runner";
constexpr char Runner[] = "org.kde.krunner1";

QStringList words(const char* query)
{
    return QString::fromUtf8(query).split(u' ');
}

// GetResultMetas' answer, one map per result.
QList<QVariantMap> metasOf(const QDBusMessage& reply)
{
    QList<QVariantMap> metas;
    const QDBusArgument argument = reply.arguments().value(0).value<QDBusArgument>();
    argument >> metas;
    return metas;
}

// Match's answer as (text, subtext) pairs, and each match's id.
struct RunnerMatch
{
    QString id;
    QString text;
    QString subtext;
};

QList<RunnerMatch> matchesOf(const QDBusMessage& reply)
{
    QList<RunnerMatch> matches;
    const QDBusArgument argument = reply.arguments().value(0).value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        QString id, text, icon;
        int type = 0;
        double relevance = 0;
        QVariantMap properties;
        argument.beginStructure();
        argument >> id >> text >> icon >> type >> relevance >> properties;
        argument.endStructure();
        matches.append({id, text, properties.value(QStringLiteral("subtext")).toString()});
    }
    argument.endArray();
    return matches;
}

QStringList startsOf(const PrivateBus& bus)
{
    QFile file(bus.starts());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList filesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

TEST(SearchService, AnswersTheShellWithWhatTheWindowShows)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.connected());
    EXPECT_TRUE(bus.owner().isEmpty());

    const QDBusMessage ids
        = bus.call(ShellPath, Shell, "GetInitialResultSet", {words("12 in to cm")});
    ASSERT_EQ(ids.type(), QDBusMessage::ReplyMessage) << qPrintable(ids.errorMessage());
    EXPECT_EQ(ids.arguments().value(0).toStringList(), QStringList {QStringLiteral("205:12")});
    EXPECT_FALSE(bus.owner().isEmpty());

    const QDBusMessage metas
        = bus.call(ShellPath, Shell, "GetResultMetas", {QStringList {QStringLiteral("205:12")}});
    ASSERT_EQ(metas.type(), QDBusMessage::ReplyMessage) << qPrintable(metas.errorMessage());
    const QList<QVariantMap> answers = metasOf(metas);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_EQ(answers[0].value(QStringLiteral("id")).toString(), QStringLiteral("205:12"));
    EXPECT_EQ(answers[0].value(QStringLiteral("name")).toString(),
              QStringLiteral("30.48 Centimeters"));
    EXPECT_EQ(answers[0].value(QStringLiteral("description")).toString(),
              QStringLiteral("12 Inches"));
    EXPECT_EQ(answers[0].value(QStringLiteral("clipboardText")).toString(),
              QStringLiteral("30.48"));
    EXPECT_EQ(answers[0].value(QStringLiteral("gicon")).toString(),
              QStringLiteral("org.tralumet.Tralumet95"));

    // A longer query is read anew, and one that names no type gives nothing.
    const QDBusMessage narrower
        = bus.call(ShellPath, Shell, "GetSubsearchResultSet",
                   {QStringList {QStringLiteral("205:1")}, words("1 t to t")});
    EXPECT_EQ(narrower.arguments().value(0).toStringList(),
              (QStringList {QStringLiteral("304:1"), QStringLiteral("306:1")}));
    EXPECT_TRUE(bus.call(ShellPath, Shell, "GetInitialResultSet", {words("12 ft to in")})
                    .arguments()
                    .value(0)
                    .toStringList()
                    .isEmpty());

    // Activation copies through the shell's clipboardText; launching opens the main program
    // with the conversion in the catalogue's words.
    EXPECT_EQ(bus.call(ShellPath, Shell, "ActivateResult",
                       {QStringLiteral("205:12"), words("12 in to cm"), 0u})
                  .type(),
              QDBusMessage::ReplyMessage);
    EXPECT_EQ(bus.call(ShellPath, Shell, "LaunchSearch", {words("12in to cm"), 0u}).type(),
              QDBusMessage::ReplyMessage);
    ASSERT_TRUE(waitUntil([&] { return !startsOf(bus).isEmpty(); }, 10'000, 10));
    EXPECT_EQ(startsOf(bus), QStringList {QStringLiteral("--convert|12 Inches to Centimeters|")});
}

TEST(SearchService, AnswersKRunnerInTheUsersLanguageAndLocale)
{
    PrivateBus bus;
    bus.setEnvironment({{QStringLiteral("LANGUAGE"), QStringLiteral("de")},
                        {QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8")}});
    const QDBusMessage actions = bus.call(RunnerPath, Runner, "Actions", {});
    ASSERT_EQ(actions.type(), QDBusMessage::ReplyMessage) << qPrintable(actions.errorMessage());
    EXPECT_EQ(actions.signature(), QStringLiteral("a(sss)"));

    const QDBusMessage reply
        = bus.call(RunnerPath, Runner, "Match", {QStringLiteral("1,5 m in ft")});
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << qPrintable(reply.errorMessage());
    EXPECT_EQ(reply.signature(), QStringLiteral("a(sssida{sv})"));
    const QList<RunnerMatch> matches = matchesOf(reply);
    ASSERT_EQ(matches.size(), 1);
    EXPECT_EQ(matches[0].text, QString::fromUtf8("4,9215 Fuß"));
    EXPECT_EQ(matches[0].subtext, QStringLiteral("1,5 Meter"));

    EXPECT_EQ(bus.call(RunnerPath, Runner, "Run", {matches[0].id, QString()}).type(),
              QDBusMessage::ReplyMessage);
    ASSERT_TRUE(waitUntil([&] { return !startsOf(bus).isEmpty(); }, 10'000, 10));
    EXPECT_EQ(startsOf(bus), QStringList {QStringLiteral("--convert|1,5 Meters to Feet|")});
}

TEST(SearchService, WrongArgumentsGetAnErrorAndTheServiceServesOn)
{
    PrivateBus bus;
    ASSERT_EQ(bus.call(RunnerPath, Runner, "Actions", {}).type(), QDBusMessage::ReplyMessage);
    const QString first = bus.owner();

    struct BadCall
    {
        const char* path;
        const char* interface;
        const char* method;
        QVariantList arguments;
    };
    const BadCall wrongTypes[] = {
        {ShellPath, Shell, "GetInitialResultSet", {QStringLiteral("12 in to cm")}},
        {ShellPath, Shell, "GetInitialResultSet", {42}},
        {ShellPath, Shell, "GetInitialResultSet", {}},
        {ShellPath, Shell, "GetResultMetas", {QStringLiteral("205:12")}},
        {ShellPath, Shell, "ActivateResult", {QStringLiteral("205:12")}},
        {ShellPath, Shell, "LaunchSearch", {words("12 in to cm"), QStringLiteral("now")}},
        {RunnerPath, Runner, "Match", {QStringList {QStringLiteral("12 in to cm")}}},
        {RunnerPath, Runner, "Run", {42, 43}},
        {RunnerPath, Runner, "NoSuchMethod", {}},
    };
    for (const BadCall& call : wrongTypes) {
        SCOPED_TRACE(call.method);
        EXPECT_EQ(bus.call(call.path, call.interface, call.method, call.arguments).type(),
                  QDBusMessage::ErrorMessage);
    }

    // Ids no result of ours has: nothing for them, and nothing started.
    const QStringList badIds {QString(),
                              QStringLiteral("205"),
                              QStringLiteral("999:1"),
                              QStringLiteral("205:1e999"),
                              QStringLiteral("205:x"),
                              QStringLiteral("205:") + QString(100'000, u'1')};
    EXPECT_TRUE(metasOf(bus.call(ShellPath, Shell, "GetResultMetas", {badIds})).isEmpty());
    for (const QString& id : badIds)
        bus.call(RunnerPath, Runner, "Run", {id, QString()});
    EXPECT_TRUE(bus.call(RunnerPath, Runner, "Match", {QString(100'000, u'1')})
                    .arguments()
                    .value(0)
                    .value<QDBusArgument>()
                    .currentSignature()
                    .startsWith(u'a'));

    const QList<RunnerMatch> matches
        = matchesOf(bus.call(RunnerPath, Runner, "Match", {QStringLiteral("12 in to cm")}));
    ASSERT_EQ(matches.size(), 1);
    EXPECT_EQ(matches[0].text, QStringLiteral("30.48 Centimeters"));
    EXPECT_EQ(bus.owner(), first);
    EXPECT_TRUE(startsOf(bus).isEmpty());
}

TEST(SearchService, EndsByItselfWhenIdleWritingNothing)
{
    PrivateBus bus;
    ASSERT_EQ(bus.call(ShellPath, Shell, "GetInitialResultSet", {words("12 in to cm")}).type(),
              QDBusMessage::ReplyMessage);
    const QString first = bus.owner();
    ASSERT_FALSE(first.isEmpty());
    ASSERT_TRUE(waitUntil([&] { return bus.owner().isEmpty(); }, 90'000, 100));

    // The next call starts it anew.
    EXPECT_EQ(bus.call(ShellPath, Shell, "GetInitialResultSet", {words("12 in to cm")})
                  .arguments()
                  .value(0)
                  .toStringList(),
              QStringList {QStringLiteral("205:12")});
    EXPECT_NE(bus.owner(), first);
    EXPECT_EQ(filesUnder(bus.home()), QStringList());
}

} // namespace
