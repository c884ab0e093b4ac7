// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Fakes of every outside service, recording what the program asked of them.
#include "fakes/fakewallclock.h"
#include "platform/platform.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <stdexcept>

namespace fakes {

struct MessageCall
{
    QString text;
    int style;
    QString title;
};

class FakeMessageBox : public platform::MessageBox
{
public:
    int messageBox(const QString& text, int style, const QString& title) override
    {
        calls.push_back({text, style, title});
        return answer;
    }
    void beep() override { ++beeps; }

    QVector<MessageCall> calls;
    int beeps = 0;
    int answer = platform::IdOk;
};

class FakeClipboard : public platform::Clipboard
{
public:
    QString text() const override { return m_hasText ? m_text : QString(); }
    bool hasText() const override { return m_hasText; }
    void clear() override
    {
        m_text.clear();
        m_hasText = false;
    }
    void setText(const QString& text) override
    {
        m_text = text;
        m_hasText = true;
    }

private:
    QString m_text;
    bool m_hasText = false;
};

// Entries keyed "application/section/key".
class FakeStore : public platform::SettingsStore
{
public:
    std::optional<QString> read(const QString& application, const QString& section,
                                const QString& key, const QString& defaultText) override
    {
        ++reads;
        if (failing)
            return std::nullopt;
        return entries.value(application + '/' + section + '/' + key, defaultText);
    }
    void write(const QString& application, const QString& section, const QString& key,
               const QString& text) override
    {
        writes.push_back(section + '/' + key);
        entries.insert(application + '/' + section + '/' + key, text);
    }
    void flush() override { ++flushes; }

    // Sets an entry of "Tralumet 95".
    void set(const QString& section, const QString& key, const QString& text)
    {
        entries.insert(QStringLiteral("Tralumet 95/") + section + '/' + key, text);
    }
    std::optional<QString> get(const QString& section, const QString& key) const
    {
        const QString name = QStringLiteral("Tralumet 95/") + section + '/' + key;
        if (!entries.contains(name))
            return std::nullopt;
        return entries.value(name);
    }

    QMap<QString, QString> entries;
    QStringList writes;
    int reads = 0;
    int flushes = 0;
    bool failing = false;
};

// Entries keyed "section/key"; reads and writes are logged in order.
class FakeProfile : public platform::Profile
{
public:
    QString getProfileString(const QString& section, const QString& key, const QString& defaultText,
                             int bufferSize) override
    {
        log.push_back(QStringLiteral("read ") + section + '/' + key);
        const QString text = entries.value(section + '/' + key, defaultText);
        return text.left(qMax(0, bufferSize - 1));
    }
    void writeProfileString(const QString& section, const QString& key,
                            const QString& value) override
    {
        log.push_back(QStringLiteral("write ") + section + '/' + key + '=' + value);
        entries.insert(section + '/' + key, value);
    }

    QMap<QString, QString> entries;
    QStringList log;
};

class FakeStarter : public platform::ProgramStarter
{
public:
    std::optional<qint64> start(const QString& command) override
    {
        started.push_back(command);
        if (failingCommands.contains(command) || failAll)
            return std::nullopt;
        return ++lastTaskId;
    }
    bool activate(qint64 taskId) override
    {
        activated.push_back(taskId);
        return activationWorks;
    }

    QStringList started;
    QVector<qint64> activated;
    QStringList failingCommands;
    bool failAll = false;
    bool activationWorks = true;
    qint64 lastTaskId = 100;
};

struct HelpCall
{
    QWidget* owner;
    QString file;
    int command;
};

class FakeHelp : public platform::HelpEngine
{
public:
    void winHelp(QWidget* owner, const QString& helpFile, int command) override
    {
        calls.push_back({owner, helpFile, command});
        if (onCall)
            onCall(command);
    }

    QVector<HelpCall> calls;
    std::function<void(int)> onCall;
};

class FakeFileDialog : public platform::FileDialog
{
public:
    QString getOpenFileName(QWidget*, const QString& title, const QString& filter,
                            int flags) override
    {
        calls.push_back({title, filter, flags});
        if (fails)
            throw std::runtime_error("dialog failed");
        return answer;
    }

    struct Call
    {
        QString title;
        QString filter;
        int flags;
    };
    QVector<Call> calls;
    QString answer;
    bool fails = false;
};

// All fakes together, and the Platform that hands them out.
struct FakePlatform
{
    FakeMessageBox messages;
    FakeClipboard clipboard;
    FakeStore store;
    FakeProfile profile;
    FakeStarter starter;
    FakeHelp help;
    FakeFileDialog fileDialog;
    FakeWallClock clock {QDateTime(QDate(2027, 1, 4), QTime(9, 41, 27))};
    platform::Platform services {messages, clipboard, store,      profile,
                                 starter,  help,      fileDialog, clock};
};

} // namespace fakes
