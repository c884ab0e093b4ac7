#include "external/calculator.h"

void RunCalculator(AppState&, platform::Platform&, QWidget*) { }

QString FindApplication(platform::FileDialog&, QWidget*)
{
    return {};
}
