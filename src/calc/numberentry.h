// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <optional>

namespace calc {

// The number being typed: mantissa digits with at most one ".", its sign, and an exponent once
// Exp was pressed. Closed until the first key of a number opens it.
class NumberEntry
{
public:
    bool isOpen() const { return m_open; }
    // Opens the entry on `number`, a plain "-12.5" in C form without exponent.
    void open(const QString& number);
    void close() { m_open = false; }

    // Each returns false, and changes nothing, when the entry is full or the key has no place.
    bool addDigit(int digit);
    bool addDecimal();
    bool startExponent();
    // Turns the exponent's sign once Exp was pressed, otherwise the number's, unless it is zero.
    void changeSign();
    // Removes the last character typed; an emptied mantissa is "0" again.
    void backspace();

    QString text(const QLocale& locale) const;
    // The number typed, or nothing when it is out of range.
    std::optional<long double> value() const;

private:
    QString spelled(const QString& point, bool emptyExponentShown) const;

    bool m_open = false;
    QString m_mantissa;
    bool m_negative = false;
    bool m_exponentEntry = false;
    QString m_exponent;
    bool m_exponentNegative = false;
};

} // namespace calc
