// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/commandline.h"
#include "commandline/qtoptions.h"
#include "i18n/translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <vector>

namespace commandline {

std::optional<int> answer(int argc, char* argv[], const About& about, QString* conversion)
{
    // A start without arguments, as from the desktop, has nothing to answer, and makes no
    // application object here.
    if (argc < 2)
        return std::nullopt;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    // Qt translates, its parser's words as well as ours, only through an application object:
    // one lives while the command line is read. It may take arguments out of the list it is
    // given, so it gets a copy of the list, and under the name the program is installed by the
    // usage line names it, wherever it was started from.
    QByteArray command = about.command.toLocal8Bit();
    std::vector<char*> copy(argv, argv + argc + 1);
    copy[0] = command.data();
    int count = argc;
    const QCoreApplication reader(count, copy.data());
    const i18n::Translations language(about.translations);

    QCommandLineParser parser;
    // Qt's options are words after a single dash ("-platform xcb"), not bundled letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate("commandline", about.description));
    const QCommandLineOption help(
        {QStringLiteral("h"), QStringLiteral("help")},
        QCoreApplication::translate("commandline", "Displays this help and exits."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("commandline", "Displays the version and exits."));
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption convert(
        QStringLiteral("convert"),
        QCoreApplication::translate("commandline",
                                    "Starts with the conversion chosen and calculated, as in "
                                    "\"12 in to cm\"."),
        QCoreApplication::translate("commandline", "conversion", "the value of --convert"));
    if (conversion)
        parser.addOption(convert);
    for (const QtOption& known : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(known.name));
        if (known.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments)) {
        const QString hint
            = QCoreApplication::translate("commandline", "Try '%1 --help'.").arg(about.command);
        std::fprintf(stderr, "%s: %s %s\n", qPrintable(about.command),
                     qPrintable(parser.errorText()), qPrintable(hint));
        return UsageError;
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(about.name), TRALUMET_VERSION);
        return 0;
    }
    if (conversion && parser.isSet(convert))
        *conversion = parser.value(convert);
    return std::nullopt;
}

} // namespace commandline
