// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt texts in GoogleTest's failure messages, as text rather than as bytes.
#include <QDateTime>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QDateTime& moment, std::ostream* os)
{
    *os << (moment.isValid() ? moment.toString(Qt::ISODateWithMs).toStdString() : "none");
}
