// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A program's accessibility tree as a screen reader reads it over AT-SPI; see desktop.h.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

namespace systemtest {

class Program;
struct ChildRef;

// The answer to one call of an AT-SPI Text method, and how long it took; no answer within the
// time given is `answered` false. A method the program does not offer is answered with an error.
struct TextAnswer
{
    bool answered = false;
    QString error;
    qint64 elapsedMs = 0;
    QVariantList values;
};

// One object of the accessibility tree, as a screen reader lists it.
struct Accessible
{
    // AT-SPI state numbers.
    enum State { Active = 1, Enabled = 8, Focused = 12, Selected = 23, Showing = 25 };

    QString path;
    QString name;
    QString role;
    QList<uint> states;

    bool has(int state) const
    {
        const int word = state / 32;
        return word < states.size() && (states.at(word) & (1u << (state % 32)));
    }
};

// The program's accessibility tree on the accessibility bus of its session, found through the
// session bus address the program was started with.
class ScreenReader
{
public:
    explicit ScreenReader(const Program& program);
    // Any program of the session, by its process.
    explicit ScreenReader(qint64 pid);
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // Every object whose name (and role, when given) matches, in tree order.
    std::vector<Accessible> find(const QString& name, const QString& role = {});
    std::optional<Accessible> first(const QString& name, const QString& role = {});
    // The focused object of the active window, the innermost where a control and the part it
    // hands the focus to both say so. A window behind keeps its own focused object, and the
    // current row of a list or tab of a tab row, focused with the list or the row, counts
    // through them.
    std::optional<Accessible> focused();
    // Every shown object below the shown top-level window named `window`, in tree order.
    std::vector<Accessible> shownIn(const QString& window);
    // The names of the selected children of a list.
    QStringList selectedRows(const QString& list);
    int rowsOf(const Accessible& list);
    QRect extents(const Accessible& a); // screen coordinates
    QString text(const Accessible& a);
    // The text of the first control named `name`; "(no NAME)" when there is none.
    QString textOf(const QString& name);
    // Replaces the whole text of an editable text, as a dictation tool does.
    bool setText(const Accessible& a, const QString& text);
    // A method of the Text interface ("GetTextAtOffset", ...) with its arguments, waiting for the
    // answer no longer than `timeoutMs`.
    TextAnswer askText(const Accessible& a, const char* method, const QVariantList& arguments,
                       int timeoutMs);
    // Where the characters from `start` up to `end` of a text stand, in screen coordinates.
    QRect textExtents(const Accessible& a, int start, int end);
    // The first selection of a text as "start-end", "none" without one.
    QString selection(const Accessible& a);
    // The program's windows: the top-level objects of its tree, shown or not.
    std::vector<Accessible> windows();
    // The processes with a connection on the accessibility bus of the session whose bus address
    // is `sessionBus`.
    static std::vector<qint64> programsOnBus(const QString& sessionBus);
    // Every shown object with its parent, role, name and first word of states, for a failure
    // message.
    QString dump();

private:
    QDBusConnection bus();
    static QString accessibilityBus(const QString& sessionBus, const QString& connectionName);
    QDBusMessage call(const QString& path, const char* interface, const char* method,
                      const QVariantList& arguments = {}, int timeoutMs = 5000);
    Accessible read(const QString& path);
    QList<ChildRef> childrenOf(const QString& path);
    void walk(const std::function<bool(const Accessible&)>& stop, bool activeWindowOnly = false);

    qint64 m_pid;
    QString m_name;
    QString m_service;
    QHash<QString, QString> m_parents;
    QHash<QString, QString> m_parentRoles;
};

} // namespace systemtest
