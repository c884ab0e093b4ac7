#include "platform/iniprofile.h"
#include "platform/qtsettingsstore.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(QtSettingsStore, ReadsWithDefaultsAndKeepsEmptyTexts)
{
    QTemporaryDir dir;
    {
        platform::QtSettingsStore store(dir.path());
        store.write("Tralumet 95", "Status Bar", "Date", "False");
        store.write("Tralumet 95", "Calculator", "User Application Path", "");
        store.write("Tralumet 95", "Calculator", "Calculator Style", "@odd, text; with = signs");
        store.flush();
    }
    platform::QtSettingsStore store(dir.path());
    EXPECT_EQ(store.read("Tralumet 95", "Status Bar", "Date", "True"), QStringLiteral("False"));
    EXPECT_EQ(store.read("Tralumet 95", "Calculator", "User Application Path", "calc.exe"),
              QString());
    EXPECT_EQ(store.read("Tralumet 95", "Calculator", "Calculator Style", "1"),
              QStringLiteral("@odd, text; with = signs"));
    EXPECT_EQ(store.read("Tralumet 95", "Status Bar", "Time", "True"), QStringLiteral("True"));
    EXPECT_EQ(store.read("Tralumet 95", "Nowhere", "Date", "x"), QStringLiteral("x"));
    EXPECT_EQ(store.read("Another", "Status Bar", "Date", "y"), QStringLiteral("y"));
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/Tralumet 95.ini")));
}

TEST(QtSettingsStore, AHandEditedListReadsAsItsText)
{
    QTemporaryDir dir;
    QFile file(dir.path() + QStringLiteral("/Tralumet 95.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Calculator]\nUser%20Application%20Path=/opt/a,b\n");
    file.close();
    platform::QtSettingsStore store(dir.path());
    EXPECT_EQ(store.read("Tralumet 95", "Calculator", "User Application Path", ""),
              QStringLiteral("/opt/a,b"));
}

TEST(IniProfile, ReadsThroughATwoCharacterBuffer)
{
    QTemporaryDir dir;
    platform::IniProfile profile(dir.path() + QStringLiteral("/profile.ini"));
    EXPECT_EQ(profile.getProfileString("SciCalc", "layout", "1", 2), QStringLiteral("1"));
    profile.writeProfileString("SciCalc", "layout", "01");
    EXPECT_EQ(profile.getProfileString("SciCalc", "layout", "1", 2), QStringLiteral("0"));
    EXPECT_EQ(profile.getProfileString("SciCalc", "layout", "1", 10), QStringLiteral("01"));
    // Another process's write is seen at the next read.
    platform::IniProfile other(profile.fileName());
    other.writeProfileString("SciCalc", "layout", "");
    EXPECT_EQ(profile.getProfileString("SciCalc", "layout", "1", 2), QString());
}

} // namespace
