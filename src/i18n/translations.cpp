// SPDX-License-Identifier: GPL-3.0-or-later
#include "i18n/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace i18n {

Translations::Translations(const QString& program, const QStringList& uiLanguages)
{
    for (const QString& name : uiLanguages) {
        const QLocale locale(name);
        // The program's own texts are English: a user who puts English first gets them, and not
        // a language named after it.
        if (locale.language() == QLocale::English || locale.language() == QLocale::C)
            return;
        const QString code = QLocale::languageToCode(locale.language());
        if (!m_program.load(QStringLiteral(":/i18n/%1_%2.qm").arg(program, code)))
            continue;
        m_language = code;
        QCoreApplication::installTranslator(&m_program);
        // Without Qt's own file the standard buttons and menus stay English; ours still apply.
        if (m_qt.load(QStringLiteral("qtbase_") + code,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&m_qt);
        return;
    }
}

} // namespace i18n
