// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/commandline.h"

#include <QCommandLineParser>
#include <QStringList>
#include <cstdio>

namespace commandline {

namespace {

// The options Qt 6 itself takes from the command line when the application object is made
// (QCoreApplication, QGuiApplication, QApplication, and the X11 platform), and whether a value
// follows each. The parser must know them because it runs before Qt has taken them out.
struct QtOption
{
    const char* name;
    bool takesValue;
};

constexpr QtOption qtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"geometry", true},
    {"qwindowtitle", true},
    {"title", true},
    {"qwindowicon", true},
    {"icon", true},
    {"reverse", false},
    {"session", true},
    {"testability", false},
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"qmljsdebugger", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
};

} // namespace

std::optional<int> answer(int argc, char* argv[], const About& about)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    QCommandLineParser parser;
    // Qt's options are words after a single dash ("-platform xcb"), not bundled letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(about.description);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays this help and exits."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays the version and exits."));
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& known : qtOptions) {
        QCommandLineOption option(QString::fromLatin1(known.name));
        if (known.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments)) {
        const QByteArray command = about.command.toLocal8Bit();
        std::fprintf(stderr, "%s: %s Try '%s --help'.\n", command.constData(),
                     qPrintable(parser.errorText()), command.constData());
        return UsageError;
    }
    if (parser.isSet(help)) {
        // Without an application object Qt cannot name the program in the usage line.
        std::fputs(qPrintable(parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                        about.command)),
                   stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(about.name), TRALUMET_VERSION);
        return 0;
    }
    return std::nullopt;
}

} // namespace commandline
