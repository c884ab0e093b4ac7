#include "app/settingsio.h"

#include "external/calclayout.h"
#include "platform/settingsstore.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

// One failure of the load; caught once, in LoadSettings.
struct LoadFailure : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

QString readEntry(platform::SettingsStore& store, const QString& section, const QString& key,
                  const QString& defaultText)
{
    const std::optional<QString> text = store.read(SettingsApplication, section, key, defaultText);
    if (!text)
        throw LoadFailure("settings store failed");
    return *text;
}

qint16 toInteger(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < std::numeric_limits<qint16>::min()
        || value > std::numeric_limits<qint16>::max())
        throw LoadFailure("not a 16-bit integer");
    return qint16(value);
}

Boolean toBooleanEntry(const QString& text)
{
    if (text == QLatin1String("True"))
        return True;
    if (text == QLatin1String("False"))
        return False;
    throw LoadFailure("not a Boolean");
}

QString booleanText(Boolean value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

void setDefaults(Settings& s)
{
    s.ShowTime = True;
    s.ShowDate = True;
    s.ToolBarPosition = 1;
    s.ToolBarVisible = True;
    s.StatusBarVisible = True;
    s.FormLeft = 1000;
    s.FormTop = 1000;
    s.UserAppPath = QStringLiteral("calc.exe");
    s.UseWinCalc = True;
    s.CalcStyle = QStringLiteral("1");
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
    const QString appState = QStringLiteral("AppState");
    const QString calculator = QStringLiteral("Calculator");
    try {
        s.FormTop
            = toInteger(readEntry(store, appState, QStringLiteral("Top"), QStringLiteral("1000")));
        s.FormLeft
            = toInteger(readEntry(store, appState, QStringLiteral("Left"), QStringLiteral("1000")));
        s.ToolBarVisible = toBooleanEntry(
            readEntry(store, appState, QStringLiteral("Tool Bar Visible"), QStringLiteral("True")));
        s.StatusBarVisible = toBooleanEntry(readEntry(
            store, appState, QStringLiteral("Status Bar Visible"), QStringLiteral("True")));
        s.ToolBarPosition
            = toInteger(readEntry(store, QStringLiteral("ToolBar"),
                                  QStringLiteral("Tool Bar Position"), QStringLiteral("1")));
        s.ShowDate = toBooleanEntry(readEntry(store, QStringLiteral("Status Bar"),
                                              QStringLiteral("Date"), QStringLiteral("True")));
        s.ShowTime = toBooleanEntry(readEntry(store, QStringLiteral("Status Bar"),
                                              QStringLiteral("Time"), QStringLiteral("True")));
        s.UseWinCalc = toBooleanEntry(readEntry(
            store, calculator, QStringLiteral("Use Windows Calculator"), QStringLiteral("True")));
        s.CalcStyle
            = readEntry(store, calculator, QStringLiteral("Calculator Style"), QStringLiteral("1"));
        s.UserAppPath = readEntry(store, calculator, QStringLiteral("User Application Path"),
                                  QStringLiteral("calc.exe"));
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

    const QString appState = QStringLiteral("AppState");
    const QString calculator = QStringLiteral("Calculator");
    const auto write = [&](const QString& section, const QString& key, const QString& text) {
        store.write(SettingsApplication, section, key, text);
    };
    write(appState, QStringLiteral("Top"), QString::number(s.FormTop));
    write(appState, QStringLiteral("Left"), QString::number(s.FormLeft));
    write(appState, QStringLiteral("Tool Bar Visible"), booleanText(s.ToolBarVisible));
    write(appState, QStringLiteral("Status Bar Visible"), booleanText(s.StatusBarVisible));
    write(QStringLiteral("ToolBar"), QStringLiteral("Tool Bar Position"),
          QString::number(s.ToolBarPosition));
    write(QStringLiteral("Status Bar"), QStringLiteral("Date"), booleanText(s.ShowDate));
    write(QStringLiteral("Status Bar"), QStringLiteral("Time"), booleanText(s.ShowTime));
    write(calculator, QStringLiteral("Use Windows Calculator"), booleanText(s.UseWinCalc));
    write(calculator, QStringLiteral("Calculator Style"), s.CalcStyle);
    write(calculator, QStringLiteral("User Application Path"), s.UserAppPath);
    store.flush();
}
