#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QtGlobal>
#include <chrono>
#include <optional>

namespace platform {

// What a settings or profile file found on disk is fit for. Our files hold a few hundred bytes;
// anything far larger, or anything that is not a regular file (a directory, a pipe, a device such
// as /dev/zero behind a symlink), is not read: a pipe would block the start for ever, and a huge
// file would be read whole into memory and written back whole at exit.
enum class IniFileState { Missing, Usable, TooLarge, NotAFile, Unreadable };

constexpr qint64 MaxIniFileSize = 1024 * 1024;

// How long a write waits for another process's write to the same file before it is given up.
constexpr std::chrono::milliseconds IniLockWait {1000};

// An INI file in the form Qt's INI settings read and write (sections and keys with %20 for a
// space, values quoted and escaped as needed), read and written here without QSettings: its lock
// file waits without a bound, and its writes may replace a file with one that was cut short.
// Entries of others are kept as they were written; comments and lines that are no entry are not.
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

struct IniFile
{
    IniFileState state = IniFileState::Missing;
    // Empty unless the file is usable.
    IniDocument document;
};

// Reads the file at most once, and only when it is a regular file within the size bound.
IniFile readIniFile(const QString& fileName);

struct IniEntry
{
    QString section;
    QString key;
    QString text;
};

// Sets `entries` in the file, keeping what else it holds. The file is replaced in one step, and
// only by a new one that was written and flushed whole; a file that could not be read, or whose
// writer still holds its lock after IniLockWait, is left alone. A file too large to read is
// replaced by one with `entries` alone, as is one that would outgrow the bound with them: a file
// written here is always one that reads. False when nothing was written.
bool updateIniFile(const QString& fileName, const QList<IniEntry>& entries);

} // namespace platform
