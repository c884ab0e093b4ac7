// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/startenvironment.h"

#include "commandline/qtoptions.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <cstdio>
#include <cstring>

namespace commandline {

std::optional<QByteArray> displayOption(int argc, char* argv[])
{
    std::optional<QByteArray> display;
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (!argument || argument[0] != '-')
            continue;
        // Qt takes "--name" as "-name".
        if (argument[1] == '-')
            ++argument;
        const QtOption* option = qtOption(argument + 1);
        if (!option || !option->takesValue || i + 1 >= argc)
            continue;
        ++i;
        if (std::strcmp(option->name, "display") == 0)
            display = QByteArray(argv[i]);
    }
    return display;
}

std::optional<QByteArray> prepareEnvironment(int argc, char* argv[])
{
    if (const std::optional<QByteArray> display = displayOption(argc, argv))
        qputenv("DISPLAY", *display);

    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return std::nullopt;
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    bool number = false;
    const double factor = scale.toDouble(&number);
    if (number && factor > 0 && factor <= MaxScaleFactor)
        return std::nullopt;
    qunsetenv("QT_SCALE_FACTOR");
    return scale;
}

void sayScaleSetAside(const QByteArray& factor)
{
    std::fprintf(stderr, "%s\n",
                 qPrintable(QCoreApplication::translate(
                                "commandline",
                                "Tralumet 95: QT_SCALE_FACTOR \"%1\" is not a scale from above 0 "
                                "up to %2; the program runs at the scale of the screen")
                                .arg(QString::fromLocal8Bit(factor))
                                .arg(MaxScaleFactor)));
    std::fflush(stderr);
}

} // namespace commandline
