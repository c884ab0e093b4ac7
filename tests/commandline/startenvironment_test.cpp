// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline/startenvironment.h"

#include <QByteArrayList>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Checks how the start of the program reads the display option from its arguments and what it does
// to two environment variables before anything else uses them. The helper builds a C-style
// argument array, program name first, from a list of arguments and returns what displayOption
// finds. The second test calls prepareEnvironment on the real process environment, then has the
// rejected scale, if one comes back, reported on standard error. As the environment is shared by
// the whole process, the test saves both variables and puts them back at the end.
std::optional<QByteArray> displayOf(QByteArrayList arguments)
{
    arguments.prepend("tralumet95");
    // The pointers lead into the byte arrays of the list, so the list must not change until the
    // call is over.
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    return commandline::displayOption(int(argv.size()), argv.data());
}

TEST(DisplayOption, IsReadAsQtReadsItsOwnOptions)
{
    // When the option is repeated the last one counts, and one without a value gives nothing.
    // After "-title", the word "-display" is that option's value.
    const struct
    {
        QByteArrayList arguments;
        std::optional<QByteArray> display;
    } cases[] = {
        {{}, std::nullopt},
        {{"-display", ":1"}, ":1"},
        {{"--display", "host:3.1"}, "host:3.1"},
        {{"notes.txt", "-style", "fusion", "-display", ":1"}, ":1"},
        {{"-display", ":1", "-display", ":4"}, ":4"},
        // The value of another option of Qt's is no option, whatever it looks like.
        {{"-title", "-display", ":2"}, std::nullopt},
        {{"-display"}, std::nullopt},
        {{"-displays", ":1"}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(displayOf(c.arguments), c.display);
    }
}

// What a start does to DISPLAY and QT_SCALE_FACTOR, and says on standard error.
TEST(PrepareEnvironment, TheDisplayOfTheCommandLineAndOnlyAScaleWithinTheBoundAreTaken)
{
    // The bound 8 itself is accepted and 8.5 is not; zero, infinity and a word are refused too.
    const struct
    {
        const char* scale; // null: not set
        const char* scaleAfter;
        std::string said;
    } cases[] = {
        {nullptr, nullptr, ""},
        {"2", "2", ""},
        {"0.75", "0.75", ""},
        {"8", "8", ""},
        {"1000", nullptr,
         "Tralumet 95: QT_SCALE_FACTOR \"1000\" is not a scale from above 0 up to 8; the program "
         "runs at the scale of the screen\n"},
        {"8.5", nullptr,
         "Tralumet 95: QT_SCALE_FACTOR \"8.5\" is not a scale from above 0 up to 8; the program "
         "runs at the scale of the screen\n"},
        {"0", nullptr,
         "Tralumet 95: QT_SCALE_FACTOR \"0\" is not a scale from above 0 up to 8; the program "
         "runs at the scale of the screen\n"},
        {"inf", nullptr,
         "Tralumet 95: QT_SCALE_FACTOR \"inf\" is not a scale from above 0 up to 8; the program "
         "runs at the scale of the screen\n"},
        {"big", nullptr,
         "Tralumet 95: QT_SCALE_FACTOR \"big\" is not a scale from above 0 up to 8; the program "
         "runs at the scale of the screen\n"},
    };
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    QByteArray name = "tralumet95", option = "-display", value = ":7";
    char* argv[] = {name.data(), option.data(), value.data()};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale ? c.scale : "unset");
        // Set again for each case, since the case before left ":7" there and the check below would
        // pass without any work done.
        qputenv("DISPLAY", ":2");
        if (c.scale)
            qputenv("QT_SCALE_FACTOR", c.scale);
        else
            qunsetenv("QT_SCALE_FACTOR");
        // Capturing begins before the environment is prepared, so an accepted scale must pass
        // without a word from either call.
        testing::internal::CaptureStderr();
        if (const std::optional<QByteArray> setAside = commandline::prepareEnvironment(3, argv))
            commandline::sayScaleSetAside(*setAside);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
        EXPECT_EQ(qgetenv("DISPLAY"), ":7");
        // Asks whether the variable exists at all, because a refused scale must be removed and not
        // just emptied.
        EXPECT_EQ(qEnvironmentVariableIsSet("QT_SCALE_FACTOR"), c.scaleAfter != nullptr);
        if (c.scaleAfter) {
            EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), c.scaleAfter);
        }
    }
    qputenv("DISPLAY", display);
    qputenv("QT_SCALE_FACTOR", scale);
    // Writing a null array leaves the variable set but empty, so one that was not set before has
    // to be removed.
    if (scale.isNull())
        qunsetenv("QT_SCALE_FACTOR");
}

} // namespace
