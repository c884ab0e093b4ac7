// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "i18n/translations.h"

#include <QLocale>
#include <QString>
#include <memory>
#include <ostream>

// A language the programs speak, with the locale its numbers, times and dates are shown in.
struct Language
{
    const char* code; // "en": the programs' own texts
    const char* locale;
};

inline std::ostream& operator<<(std::ostream& out, const Language& language)
{
    return out << language.code;
}

constexpr Language Languages[] = {
    {"en", "en_US"}, {"de", "de_DE"},    {"fr", "fr_FR"},    {"es", "es_ES"}, {"ru", "ru_RU"},
    {"sv", "sv_SE"}, {"ca", "ca_ES"},    {"pt_BR", "pt_BR"}, {"it", "it_IT"}, {"nl", "nl_NL"},
    {"pl", "pl_PL"}, {"zh_CN", "zh_CN"}, {"ja", "ja_JP"},
};

// Speaks a language for as long as it lives: both programs' translations and the locale.
class SpokenLanguage
{
public:
    explicit SpokenLanguage(const Language& language)
        : m_program(QStringLiteral("tralumet95"), {QString::fromLatin1(language.code)}),
          m_calculator(QStringLiteral("tralumet-calc"), {QString::fromLatin1(language.code)})
    {
        QLocale::setDefault(QLocale(QString::fromLatin1(language.locale)));
    }
    ~SpokenLanguage() { QLocale::setDefault(m_before); }
    SpokenLanguage(const SpokenLanguage&) = delete;
    SpokenLanguage& operator=(const SpokenLanguage&) = delete;

    QString language() const { return m_program.language(); }

private:
    QLocale m_before;
    i18n::Translations m_program;
    i18n::Translations m_calculator;
};
