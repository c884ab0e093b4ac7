// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt texts in GoogleTest's failure messages, as text rather than as bytes.
#include <QString>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
