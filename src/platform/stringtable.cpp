// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/stringtable.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

namespace platform {

namespace {

QHash<int, QString> readTable()
{
    QHash<int, QString> table;
    QFile file(QStringLiteral(":/strings.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return table;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        if (line.startsWith(QLatin1Char('#')) || tab <= 0)
            continue;
        bool ok = false;
        const int number = line.left(tab).toInt(&ok);
        if (ok)
            table.insert(number, line.mid(tab + 1));
    }
    return table;
}

} // namespace

QString loadResString(int number)
{
    static const QHash<int, QString> table = readTable();
    return table.value(number);
}

} // namespace platform
