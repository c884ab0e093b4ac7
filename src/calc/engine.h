// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/numberentry.h"

#include <QLocale>
#include <QString>
#include <vector>

namespace calc {

enum class Mode {
    // Operations chain left to right as they are entered: 2 + 3 × 4 = 20.
    Standard,
    // Operator precedence and parentheses: 2 + 3 × 4 = 14; adds the scientific functions.
    Scientific,
};

enum class AngleUnit { Degrees, Radians, Grads };

enum class Key {
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    Decimal,
    Sign,
    Add,
    Subtract,
    Multiply,
    Divide,
    Equals,
    Sqrt,
    Percent,
    Reciprocal,
    Clear,
    ClearEntry,
    Backspace,
    MemoryClear,
    MemoryRecall,
    MemoryStore,
    MemoryAdd,
    // The scientific layout's own keys.
    OpenParen,
    CloseParen,
    Square,
    Cube,
    Power,
    Factorial,
    Sin,
    Cos,
    Tan,
    ArcSin,
    ArcCos,
    ArcTan,
    Log,
    Ln,
    ExpE,
    Exp10,
    Pi,
    Exp,
    Mod,
    Int,
};

// The arithmetic of the calculator, without widgets: keys in, display text out.
class Engine
{
public:
    explicit Engine(QLocale locale = QLocale());

    // Returns false when the key does nothing in the current state (the window beeps).
    bool press(Key key);
    // Takes a number as the current value; false, and no change, for anything else.
    bool paste(const QString& text);

    QString display() const;
    bool hasError() const { return m_error != Error::None; }
    bool hasMemory() const { return m_memory != 0; }
    int openParentheses() const { return int(m_groups.size()); }

    Mode mode() const { return m_mode; }
    // Pending operations are dropped; the value shown stays.
    void setMode(Mode mode);
    AngleUnit angleUnit() const { return m_angleUnit; }
    void setAngleUnit(AngleUnit unit) { m_angleUnit = unit; }

    const QLocale& locale() const { return m_locale; }

    enum class Error { None, DivideByZero, Invalid, Overflow };
    enum class Op { None, Add, Subtract, Multiply, Divide, Mod, Power };

private:
    struct Outcome
    {
        long double value = 0;
        Error error = Error::None;
    };
    struct Pending
    {
        long double value;
        Op op;
    };

    bool pressDigit(int digit);
    bool pressEntry(Key key);
    void pressMemory(Key key);
    bool pressGroup(Key key);
    void pressCommand(Key key);
    bool pressDecimal();
    bool pressSign();
    bool pressExp();
    bool pressBackspace();
    void pressBinary(Op op);
    void pressEquals();
    void pressPercent();
    bool pressCloseParen();
    void pressUnary(Key key);
    void clearAll();
    void clearEntry();

    void startEntry(const QString& number = QStringLiteral("0"));
    // The value the next operation works on: the entry being typed, or the value shown.
    Outcome operand();
    void showResult(const Outcome& outcome);
    static Outcome clean(long double x);
    static Outcome cleanSum(long double a, long double b);
    Outcome apply(long double left, Op op, long double right) const;
    Outcome function(Key key, long double x) const;
    void sinAndCos(long double x, long double& sine, long double& cosine) const;
    long double fromRadians(long double radians) const;
    std::size_t groupStart() const;
    bool reduces(Op previous, Op next) const;

    QLocale m_locale;
    Mode m_mode = Mode::Standard;
    AngleUnit m_angleUnit = AngleUnit::Degrees;

    long double m_value = 0;
    Error m_error = Error::None;

    NumberEntry m_entry;

    // True right after a binary operator, until an operand appears: a second operator then
    // replaces the first.
    bool m_afterOperator = false;
    std::vector<Pending> m_stack;
    std::vector<std::size_t> m_groups;

    Op m_lastOp = Op::None;
    long double m_lastOperand = 0;

    long double m_memory = 0;
};

} // namespace calc
