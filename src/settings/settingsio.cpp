// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsio.h"

#include "platform/settingsstore.h"
#include "settings/calclayout.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace {

// One failure of the load; caught once, in LoadSettings.
struct LoadFailure : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// How an entry's text stands for its field.
enum class Form {
    Integer, // decimal, 16-bit signed
    Flag, // "True" or "False"
    Text, // the field's text, unchanged
};

// One entry of the store. Integers and flags share the 16-bit field type, texts have their own.
struct Entry
{
    const char* section;
    const char* key;
    const char* defaultText;
    Form form;
    qint16 Settings::*number = nullptr;
    QString Settings::*text = nullptr;
};

constexpr Entry integer(const char* section, const char* key, const char* defaultText,
                        qint16 Settings::*field)
{
    return {section, key, defaultText, Form::Integer, field};
}

constexpr Entry flag(const char* section, const char* key, const char* defaultText,
                     Boolean Settings::*field)
{
    return {section, key, defaultText, Form::Flag, field};
}

constexpr Entry text(const char* section, const char* key, const char* defaultText,
                     QString Settings::*field)
{
    return {section, key, defaultText, Form::Text, nullptr, field};
}

// In the order the store is read and written; the default texts are also the fallback values.
constexpr std::array Entries = {
    integer("AppState", "Top", "1000", &Settings::FormTop),
    integer("AppState", "Left", "1000", &Settings::FormLeft),
    flag("AppState", "Tool Bar Visible", "True", &Settings::ToolBarVisible),
    flag("AppState", "Status Bar Visible", "True", &Settings::StatusBarVisible),
    integer("ToolBar", "Tool Bar Position", "1", &Settings::ToolBarPosition),
    flag("Status Bar", "Date", "True", &Settings::ShowDate),
    flag("Status Bar", "Time", "True", &Settings::ShowTime),
    flag("Calculator", "Use Windows Calculator", "True", &Settings::UseWinCalc),
    text("Calculator", "Calculator Style", "1", &Settings::CalcStyle),
    text("Calculator", "User Application Path", "calc.exe", &Settings::UserAppPath),
};

qint16 toInteger(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < std::numeric_limits<qint16>::min()
        || value > std::numeric_limits<qint16>::max())
        throw LoadFailure("not a 16-bit integer");
    return qint16(value);
}

Boolean toFlag(const QString& text)
{
    if (text == QLatin1String("True"))
        return True;
    if (text == QLatin1String("False"))
        return False;
    throw LoadFailure("not a Boolean");
}

// Throws LoadFailure when the text does not convert.
void assign(Settings& s, const Entry& entry, const QString& text)
{
    switch (entry.form) {
    case Form::Integer:
        s.*entry.number = toInteger(text);
        break;
    case Form::Flag:
        s.*entry.number = toFlag(text);
        break;
    case Form::Text:
        s.*entry.text = text;
        break;
    }
}

QString entryText(const Settings& s, const Entry& entry)
{
    switch (entry.form) {
    case Form::Integer:
        return QString::number(s.*entry.number);
    case Form::Flag:
        return s.*entry.number ? QStringLiteral("True") : QStringLiteral("False");
    case Form::Text:
        break;
    }
    return s.*entry.text;
}

void setDefaults(Settings& s)
{
    for (const Entry& entry : Entries)
        assign(s, entry, QString::fromLatin1(entry.defaultText));
}

qint16 clampToInt16(int value)
{
    return qint16(std::clamp(value, int(std::numeric_limits<qint16>::min()),
                             int(std::numeric_limits<qint16>::max())));
}

} // namespace

void LoadSettings(AppState& state, platform::SettingsStore& store, platform::Profile& profile)
{
    Settings& s = state.settings;
    try {
        // Each field takes its entry at once, so a later failure finds the earlier ones read.
        for (const Entry& entry : Entries) {
            const std::optional<QString> text = store.read(
                SettingsApplication, QString::fromLatin1(entry.section),
                QString::fromLatin1(entry.key), QString::fromLatin1(entry.defaultText));
            if (!text)
                throw LoadFailure("settings store failed");
            assign(s, entry, *text);
        }
        RememberCalcLayout(state, profile);
    } catch (const std::exception&) {
        setDefaults(s);
    }
}

void SaveSettings(AppState& state, platform::SettingsStore& store, QPoint windowTopLeftTwips)
{
    Settings& s = state.settings;
    // A position beyond the 16-bit range would be refused at the next start and take every other
    // setting with it, so it is kept at the nearest edge of the range.
    s.FormTop = clampToInt16(windowTopLeftTwips.y());
    s.FormLeft = clampToInt16(windowTopLeftTwips.x());

    for (const Entry& entry : Entries)
        store.write(SettingsApplication, QString::fromLatin1(entry.section),
                    QString::fromLatin1(entry.key), entryText(s, entry));
    store.flush();
}
