#include "external/calculator.h"

#include <QFileInfo>
#include <exception>

void RunCalculator(AppState&, platform::Platform&, QWidget*) { }

QString FindApplication(platform::FileDialog& cdlMain, QWidget* parent)
{
    using namespace platform::ofn;
    try {
        const QString chosen
            = cdlMain.getOpenFileName(parent, QStringLiteral("Find Application"),
                                      QStringLiteral("Executables (*.exe)|*.exe|"),
                                      FileMustExist | PathMustExist | NoChangeDir | HideReadOnly);
        // Whatever the dialog gave, a path that names no file is no application.
        if (chosen.isEmpty() || !QFileInfo(chosen).isFile())
            return {};
        return QFileInfo(chosen).absoluteFilePath();
    } catch (const std::exception&) {
        return {};
    }
}
