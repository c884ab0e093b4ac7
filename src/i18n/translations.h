// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace i18n {

// The translations a program speaks in, installed while this object lives: the program's own and
// Qt's (its standard dialogs, the input box's context menu), for the first of the user's languages
// that the program has a translation for. English or the C locale met before such a language, or
// no such language at all, keeps the program's own English texts.
class Translations
{
public:
    // program: the base name of the program's .qm files, "tralumet95" or "tralumet-calc".
    explicit Translations(const QString& program,
                          const QStringList& uiLanguages = QLocale::system().uiLanguages());
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The code of the language installed ("de"), or empty when the program speaks English.
    QString language() const { return m_language; }

private:
    QTranslator m_program;
    QTranslator m_qt;
    QString m_language;
};

} // namespace i18n
