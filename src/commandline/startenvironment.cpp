// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/startenvironment.h"

#include "commandline/qtoptions.h"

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

void prepareEnvironment(int argc, char* argv[])
{
    if (const std::optional<QByteArray> display = displayOption(argc, argv))
        qputenv("DISPLAY", *display);

    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    bool number = false;
    const double factor = scale.toDouble(&number);
    if (number && factor > 0 && factor <= MaxScaleFactor)
        return;
    qunsetenv("QT_SCALE_FACTOR");
    std::fprintf(stderr,
                 "Tralumet 95: QT_SCALE_FACTOR \"%s\" is not a scale from above 0 up to %g; the "
                 "program runs at the scale of the screen\n",
                 scale.constData(), MaxScaleFactor);
    std::fflush(stderr);
}

} // namespace commandline
