// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

namespace platform {

// The text of an INI file in the form Qt's INI settings read and write (sections and keys with
// %20 for a space, values quoted and escaped as needed), from bytes and back; the disk is
// inifile.h's. Entries of others are kept as they were written; comments and lines that are no
// entry are not.
class IniDocument
{
public:
    static IniDocument parse(QByteArrayView bytes);

    // The entry's text, std::nullopt when it is absent. A hand-edited value with an unquoted
    // comma reads as a list; its text is kept as written.
    std::optional<QString> value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& text);
    QByteArray toBytes() const;

private:
    struct Entry
    {
        QString key;
        // The entry as written, "key=value", without its line end.
        QByteArray line;
        // Where its value begins in `line`.
        qsizetype valueAt = 0;
    };
    struct Section
    {
        QString name;
        // The keys before any section, or under [General].
        bool general = false;
        QList<Entry> entries;
        // Where each key is in `entries`.
        QHash<QString, qsizetype> index;
        void set(const QString& key, const QByteArray& line, qsizetype valueAt);
    };
    Section& sectionFor(const QString& name, bool general);
    const Section* findSection(const QString& name, bool general) const;

    QList<Section> m_sections;
    // Where each section is in `m_sections`, by whether it is [General] and its name.
    QHash<QPair<bool, QString>, qsizetype> m_sectionIndex;
};

} // namespace platform
