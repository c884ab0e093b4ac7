// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace platform {

// The text of an INI file in the form Qt's INI settings read and write (sections and keys with
// %20 for a space, values quoted and escaped as needed), from bytes and back; the disk is
// inifile.h's. Entries are read as Qt reads the whole file: by their key path, "Section/key",
// where a "\" in a section or key is a "/" and an entry of [General] may name a path of its own;
// of two entries for one path, the one in the section that sorts last counts, and within a
// section the last one. Entries of others are written back as they were written, with only what
// their next line would change made safe; comments and lines that are no entry are not kept.
class IniDocument
{
public:
    static IniDocument parse(QByteArrayView bytes);

    // The text of "section/key", std::nullopt when it is absent or stands for no value. A
    // hand-edited value with an unquoted comma reads as a list; its items are joined by commas.
    std::optional<QString> value(const QString& section, const QString& key) const;
    // Sets "section/key" in `section`, in place of every entry for that path.
    void setValue(const QString& section, const QString& key, const QString& text);
    QByteArray toBytes() const;

    // Every entry by its key path ("Section/key", or the key alone under [General]), as value()
    // reads it.
    QHash<QString, std::optional<QString>> entries() const;

private:
    // Where an entry's "key=value" stands in `m_text`, without its line end.
    struct Line
    {
        qsizetype at = 0;
        qsizetype size = 0;
        // Where its value begins, from `at`.
        qsizetype valueAt = 0;
    };
    struct Entry
    {
        QString path;
        qsizetype section = 0;
        Line line;
        // The next entry for the same path, in another section; -1 after the last.
        qsizetype next = -1;
        // Given way to an entry set for its path.
        bool removed = false;
    };
    // The section of `path` ("" for [General], "name/" for the others), made when it is new.
    qsizetype sectionFor(const QString& path);
    void put(qsizetype section, const QString& path, Line line);
    // The entry that counts for `path`, -1 when there is none.
    qsizetype entryFor(const QString& path) const;
    std::optional<QString> textOf(const Entry& entry) const;

    // The lines of the entries: the bytes read, then the lines mended or set since.
    QByteArray m_text;
    // The sections by their paths, in the order they were first found or set.
    QList<QString> m_sections;
    QHash<QString, qsizetype> m_sectionIndex;
    // Every entry in the order it was read or set, and the first of each path.
    QList<Entry> m_entries;
    QHash<QString, qsizetype> m_firstEntry;
};

} // namespace platform
