// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

namespace i18n {

namespace {

// Qt's own words of the command line and the message boxes, which some of Qt's catalogues lack
// (Debian has no qtbase file for Swedish, and Qt's older file of all modules has neither): each
// program's catalogue has them too. Qt's file, where there is one, is installed last and so is
// asked first.
[[maybe_unused]] constexpr const char* QtWords[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
};

} // namespace

Translations::Translations(const QString& program, const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        const QLocale locale(name);
        // The program's own texts are English: a user who puts English first gets them, and not
        // a language named after it.
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return;
        // QTranslator tries the name with the country ("pt_BR"), then without it ("de" for
        // de_AT), and the same for Qt's own files.
        const QString full = locale.name();
        if (!m_program.load(QStringLiteral(":/i18n/%1_%2").arg(program, full)))
            continue;
        m_language = QFileInfo(m_program.filePath()).completeBaseName().mid(program.size() + 1);
        QCoreApplication::installTranslator(&m_program);
        // Without Qt's own file the standard buttons and menus stay English; ours still apply.
        // Some languages have Qt's words only in its older file of all modules.
        const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (m_qt.load(QStringLiteral("qtbase_") + full, folder)
            || m_qt.load(QStringLiteral("qt_") + full, folder))
            QCoreApplication::installTranslator(&m_qt);
        return;
    }
}

} // namespace i18n
