// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/engine.h"

#include <QCoreApplication>

#include "calc/numberformat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace calc {

namespace {

// Results keep a few digits more than the display shows, so that the binary representation's
// noise (0.1 + 0.2 = 0.30000000000000000001...) is rounded away before it can grow.
constexpr int workDigits = std::numeric_limits<long double>::digits10;
// The largest n whose factorial the working type holds.
constexpr int maxFactorial = std::numeric_limits<long double>::max_exponent10 > 4000 ? 1754 : 170;
constexpr long double pi = std::numbers::pi_v<long double>;
constexpr long double halfPi = pi / 2;

int decade(long double x)
{
    return int(std::floor(std::log10(std::fabs(x))));
}

bool isWhole(long double x)
{
    return std::trunc(x) == x;
}

// What a key is; press() acts by its kind.
enum class Kind {
    Digit, // a digit of the entry
    Entry, // edits the entry: decimal separator, sign, exponent, backspace
    Operator, // a binary operator
    Function, // a function of the value shown
    Constant, // a value of its own: pi
    Memory, // the memory keys
    Group, // the parentheses
    Command, // equals, percent, clear, clear entry
};

// Where a key works: in both modes, or in the scientific one only (elsewhere it does nothing).
enum class Layout { Both, ScientificOnly };
// Pressed while an error shows, a key clears it; a key that starts a number then acts as well.
enum class OnError { Clears, ClearsAndActs };

struct KeyTraits
{
    Key key;
    Kind kind;
    Layout layout;
    OnError onError;
    int digit = 0; // a digit's value
    Engine::Op op = Engine::Op::None; // an operator's operation
};

constexpr Layout Both = Layout::Both;
constexpr Layout Scientific = Layout::ScientificOnly;
constexpr OnError Clears = OnError::Clears;
constexpr OnError Acts = OnError::ClearsAndActs;
using Op = Engine::Op;

// Every key once. A key without a row does nothing.
constexpr KeyTraits keyTraits[] = {
    {Key::Digit0, Kind::Digit, Both, Acts, 0},
    {Key::Digit1, Kind::Digit, Both, Acts, 1},
    {Key::Digit2, Kind::Digit, Both, Acts, 2},
    {Key::Digit3, Kind::Digit, Both, Acts, 3},
    {Key::Digit4, Kind::Digit, Both, Acts, 4},
    {Key::Digit5, Kind::Digit, Both, Acts, 5},
    {Key::Digit6, Kind::Digit, Both, Acts, 6},
    {Key::Digit7, Kind::Digit, Both, Acts, 7},
    {Key::Digit8, Kind::Digit, Both, Acts, 8},
    {Key::Digit9, Kind::Digit, Both, Acts, 9},
    {Key::Decimal, Kind::Entry, Both, Acts},
    {Key::Sign, Kind::Entry, Both, Clears},
    {Key::Backspace, Kind::Entry, Both, Clears},
    {Key::Exp, Kind::Entry, Scientific, Clears},
    {Key::Add, Kind::Operator, Both, Clears, 0, Op::Add},
    {Key::Subtract, Kind::Operator, Both, Clears, 0, Op::Subtract},
    {Key::Multiply, Kind::Operator, Both, Clears, 0, Op::Multiply},
    {Key::Divide, Kind::Operator, Both, Clears, 0, Op::Divide},
    {Key::Mod, Kind::Operator, Scientific, Clears, 0, Op::Mod},
    {Key::Power, Kind::Operator, Scientific, Clears, 0, Op::Power},
    {Key::Sqrt, Kind::Function, Both, Clears},
    {Key::Reciprocal, Kind::Function, Both, Clears},
    {Key::Square, Kind::Function, Scientific, Clears},
    {Key::Cube, Kind::Function, Scientific, Clears},
    {Key::Factorial, Kind::Function, Scientific, Clears},
    {Key::Sin, Kind::Function, Scientific, Clears},
    {Key::Cos, Kind::Function, Scientific, Clears},
    {Key::Tan, Kind::Function, Scientific, Clears},
    {Key::ArcSin, Kind::Function, Scientific, Clears},
    {Key::ArcCos, Kind::Function, Scientific, Clears},
    {Key::ArcTan, Kind::Function, Scientific, Clears},
    {Key::Log, Kind::Function, Scientific, Clears},
    {Key::Ln, Kind::Function, Scientific, Clears},
    {Key::ExpE, Kind::Function, Scientific, Clears},
    {Key::Exp10, Kind::Function, Scientific, Clears},
    {Key::Int, Kind::Function, Scientific, Clears},
    {Key::Pi, Kind::Constant, Scientific, Acts},
    {Key::MemoryClear, Kind::Memory, Both, Acts},
    {Key::MemoryRecall, Kind::Memory, Both, Acts},
    {Key::MemoryStore, Kind::Memory, Both, Clears},
    {Key::MemoryAdd, Kind::Memory, Both, Clears},
    {Key::OpenParen, Kind::Group, Scientific, Acts},
    {Key::CloseParen, Kind::Group, Scientific, Clears},
    {Key::Equals, Kind::Command, Both, Clears},
    {Key::Percent, Kind::Command, Both, Clears},
    {Key::Clear, Kind::Command, Both, Clears},
    {Key::ClearEntry, Kind::Command, Both, Clears},
};

constexpr bool eachKeyOnce()
{
    for (std::size_t i = 0; i < std::size(keyTraits); ++i) {
        for (std::size_t j = i + 1; j < std::size(keyTraits); ++j) {
            if (keyTraits[i].key == keyTraits[j].key)
                return false;
        }
    }
    return true;
}
static_assert(eachKeyOnce());

const KeyTraits* traitsOf(Key key)
{
    const auto found = std::find_if(std::begin(keyTraits), std::end(keyTraits),
                                    [key](const KeyTraits& traits) { return traits.key == key; });
    return found == std::end(keyTraits) ? nullptr : found;
}

} // namespace

Engine::Engine(QLocale locale) : m_locale(std::move(locale)) { }

Engine::Outcome Engine::clean(long double x)
{
    if (std::isnan(x))
        return {0, Error::Invalid};
    if (std::isinf(x))
        return {0, Error::Overflow};
    return {roundSignificant(x, workDigits)};
}

// A sum is exact to the working digits of its larger term, not of itself: 1.1 - 1 has noise in
// its 18th digit, so a result that cancels that far is zero.
Engine::Outcome Engine::cleanSum(long double a, long double b)
{
    const long double sum = a + b;
    if (!std::isfinite(sum) || sum == 0 || a == 0 || b == 0)
        return clean(sum);
    const int lost = decade(std::fmax(std::fabs(a), std::fabs(b))) - decade(sum);
    const int digits = workDigits - std::max(0, lost);
    return {roundSignificant(sum, digits)};
}

bool Engine::press(Key key)
{
    const KeyTraits* traits = traitsOf(key);
    if (!traits || (m_mode == Mode::Standard && traits->layout == Layout::ScientificOnly))
        return false;
    if (hasError()) {
        clearAll();
        if (traits->onError == OnError::Clears)
            return true;
    }

    switch (traits->kind) {
    case Kind::Digit:
        return pressDigit(traits->digit);
    case Kind::Entry:
        return pressEntry(key);
    case Kind::Operator:
        pressBinary(traits->op);
        return true;
    case Kind::Function:
        pressUnary(key);
        return true;
    case Kind::Constant:
        m_value = pi;
        m_entry.close();
        m_afterOperator = false;
        return true;
    case Kind::Memory:
        pressMemory(key);
        return true;
    case Kind::Group:
        return pressGroup(key);
    case Kind::Command:
        pressCommand(key);
        return true;
    }
    return false;
}

bool Engine::pressEntry(Key key)
{
    switch (key) {
    case Key::Decimal:
        return pressDecimal();
    case Key::Sign:
        return pressSign();
    case Key::Exp:
        return pressExp();
    case Key::Backspace:
        return pressBackspace();
    default:
        return false;
    }
}

void Engine::pressMemory(Key key)
{
    switch (key) {
    case Key::MemoryClear:
        m_memory = 0;
        break;
    case Key::MemoryRecall:
        m_value = m_memory;
        m_entry.close();
        m_afterOperator = false;
        break;
    case Key::MemoryStore: {
        const Outcome x = operand();
        if (x.error == Error::None)
            m_memory = x.value;
        showResult(x);
        break;
    }
    case Key::MemoryAdd: {
        const Outcome x = operand();
        const Outcome sum = x.error == Error::None ? cleanSum(m_memory, x.value) : x;
        if (sum.error == Error::None)
            m_memory = sum.value;
        else
            showResult(sum);
        break;
    }
    default:
        break;
    }
}

bool Engine::pressGroup(Key key)
{
    if (key == Key::CloseParen)
        return pressCloseParen();
    m_groups.push_back(m_stack.size());
    m_entry.close();
    m_afterOperator = false;
    return true;
}

void Engine::pressCommand(Key key)
{
    switch (key) {
    case Key::Equals:
        pressEquals();
        break;
    case Key::Percent:
        pressPercent();
        break;
    case Key::Clear:
        clearAll();
        break;
    case Key::ClearEntry:
        clearEntry();
        break;
    default:
        break;
    }
}

bool Engine::paste(const QString& text)
{
    const std::optional<long double> number = parseNumber(text, m_locale);
    if (!number)
        return false;
    if (hasError())
        clearAll();
    m_value = *number;
    m_entry.close();
    m_afterOperator = false;
    return true;
}

QString Engine::display() const
{
    switch (m_error) {
    case Error::DivideByZero:
        return QCoreApplication::translate("calc::Engine", "Cannot divide by zero");
    case Error::Invalid:
        return QCoreApplication::translate("calc::Engine", "Invalid input");
    case Error::Overflow:
        return QCoreApplication::translate("calc::Engine", "Overflow");
    case Error::None:
        break;
    }
    return m_entry.isOpen() ? m_entry.text(m_locale) : formatNumber(m_value, m_locale);
}

void Engine::setMode(Mode mode)
{
    m_mode = mode;
    const Outcome shown = hasError() ? Outcome {0, Error::Invalid} : operand();
    clearAll();
    if (shown.error == Error::None)
        m_value = shown.value;
}

void Engine::startEntry(const QString& number)
{
    m_entry.open(number);
    m_afterOperator = false;
}

bool Engine::pressDigit(int digit)
{
    if (!m_entry.isOpen())
        startEntry();
    return m_entry.addDigit(digit);
}

bool Engine::pressDecimal()
{
    if (!m_entry.isOpen())
        startEntry();
    return m_entry.addDecimal();
}

bool Engine::pressSign()
{
    if (m_entry.isOpen()) {
        m_entry.changeSign();
        return true;
    }
    m_value = -m_value;
    m_afterOperator = false;
    return true;
}

// Exp starts the exponent of the number shown.
bool Engine::pressExp()
{
    if (m_entry.isOpen())
        return m_entry.startExponent();
    const QString shown = formatNumber(m_value, QLocale::c());
    if (shown.contains(QLatin1Char('e')))
        return false;
    startEntry(shown);
    m_entry.startExponent();
    return true;
}

bool Engine::pressBackspace()
{
    if (!m_entry.isOpen())
        return false;
    m_entry.backspace();
    return true;
}

Engine::Outcome Engine::operand()
{
    if (!m_entry.isOpen())
        return {m_value};
    const std::optional<long double> number = m_entry.value();
    m_entry.close();
    if (!number)
        return {0, Error::Overflow};
    m_value = *number;
    return {m_value};
}

void Engine::showResult(const Outcome& outcome)
{
    m_entry.close();
    if (outcome.error != Error::None) {
        clearAll();
        m_error = outcome.error;
        return;
    }
    m_value = outcome.value == 0 ? 0.0L : outcome.value;
}

std::size_t Engine::groupStart() const
{
    return m_groups.empty() ? 0 : m_groups.back();
}

bool Engine::reduces(Op previous, Op next) const
{
    if (m_mode == Mode::Standard)
        return true;
    const auto rank = [](Op op) {
        switch (op) {
        case Op::Add:
        case Op::Subtract:
            return 1;
        case Op::Power:
            return 3;
        default:
            return 2;
        }
    };
    // xʸ groups from the right: 2 xʸ 3 xʸ 2 = 2⁹.
    return rank(previous) > rank(next) || (rank(previous) == rank(next) && next != Op::Power);
}

void Engine::pressBinary(Op op)
{
    Outcome x;
    if (m_afterOperator && m_stack.size() > groupStart()) {
        // A second operator replaces the first, and may now reduce what the first did not.
        x = {m_stack.back().value};
        m_stack.pop_back();
    } else {
        x = operand();
    }
    while (x.error == Error::None && m_stack.size() > groupStart()
           && reduces(m_stack.back().op, op)) {
        x = apply(m_stack.back().value, m_stack.back().op, x.value);
        m_stack.pop_back();
    }
    if (x.error != Error::None) {
        showResult(x);
        return;
    }
    m_stack.push_back({x.value, op});
    showResult(x);
    m_afterOperator = true;
}

void Engine::pressEquals()
{
    Outcome x = operand();
    if (x.error == Error::None && m_stack.empty()) {
        // Equals again repeats the last operation with its right operand: 2 + 3 = = gives 8.
        if (m_lastOp != Op::None)
            x = apply(x.value, m_lastOp, m_lastOperand);
    } else if (x.error == Error::None) {
        m_lastOp = m_stack.back().op;
        m_lastOperand = x.value;
        while (x.error == Error::None && !m_stack.empty()) {
            x = apply(m_stack.back().value, m_stack.back().op, x.value);
            m_stack.pop_back();
        }
    }
    m_groups.clear();
    m_stack.clear();
    showResult(x);
    m_afterOperator = false;
}

// With a pending + or −, x% is x percent of the left operand (200 + 10% = 220); otherwise it is
// x hundredths (200 × 10% = 20).
void Engine::pressPercent()
{
    Outcome x = operand();
    if (x.error == Error::None) {
        const bool ofLeft = m_stack.size() > groupStart()
            && (m_stack.back().op == Op::Add || m_stack.back().op == Op::Subtract);
        x = clean(ofLeft ? m_stack.back().value * x.value / 100 : x.value / 100);
    }
    showResult(x);
    m_afterOperator = false;
}

bool Engine::pressCloseParen()
{
    if (m_groups.empty())
        return false;
    Outcome x = operand();
    while (x.error == Error::None && m_stack.size() > m_groups.back()) {
        x = apply(m_stack.back().value, m_stack.back().op, x.value);
        m_stack.pop_back();
    }
    if (x.error == Error::None)
        m_groups.pop_back();
    showResult(x);
    m_afterOperator = false;
    return true;
}

void Engine::pressUnary(Key key)
{
    Outcome x = operand();
    if (x.error == Error::None)
        x = function(key, x.value);
    showResult(x);
    m_afterOperator = false;
}

void Engine::clearAll()
{
    m_value = 0;
    m_error = Error::None;
    m_entry.close();
    m_afterOperator = false;
    m_stack.clear();
    m_groups.clear();
    m_lastOp = Op::None;
    m_lastOperand = 0;
}

void Engine::clearEntry()
{
    if (hasError()) {
        clearAll();
        return;
    }
    m_value = 0;
    m_entry.close();
}

Engine::Outcome Engine::apply(long double left, Op op, long double right) const
{
    switch (op) {
    case Op::Add:
        return cleanSum(left, right);
    case Op::Subtract:
        return cleanSum(left, -right);
    case Op::Multiply:
        return clean(left * right);
    case Op::Divide:
        if (right == 0)
            return {0, Error::DivideByZero};
        return clean(left / right);
    case Op::Mod:
        if (right == 0)
            return {0, Error::DivideByZero};
        return clean(std::fmod(left, right));
    case Op::Power:
        if ((left == 0 && right < 0) || (left < 0 && !isWhole(right)))
            return {0, Error::Invalid};
        return clean(std::pow(left, right));
    case Op::None:
        break;
    }
    return {right};
}

// Degrees and grads are reduced exactly to a quarter turn, so that sin 180° is 0 and cos 60° is
// 0.5; radians on a multiple of π/2 (π, π ÷ 2) land exactly on their axis too.
void Engine::sinAndCos(long double x, long double& sine, long double& cosine) const
{
    const long double a = std::fabs(x);
    long double quarter = halfPi;
    long double rest = 0;
    int quadrant = 0;
    if (m_angleUnit == AngleUnit::Radians) {
        // Results keep 18 digits, so π ÷ 2 comes out a hair off the working π/2; an angle that
        // close to an axis is on it.
        const long double turn = std::fmod(a, 4 * halfPi);
        const long double axis = std::round(turn / halfPi);
        if (std::fabs(turn - axis * halfPi) > a * 1e-17L) {
            sine = std::sin(x);
            cosine = std::cos(x);
            return;
        }
        quadrant = int(axis) & 3;
    } else {
        quarter = m_angleUnit == AngleUnit::Degrees ? 90 : 100;
        const long double turn = std::fmod(a, 4 * quarter);
        rest = std::fmod(turn, quarter);
        quadrant = int(std::llround((turn - rest) / quarter)) & 3;
    }
    const long double radians = rest * (halfPi / quarter);
    const long double s = rest == 0 ? 0.0L : std::sin(radians);
    const long double c = rest == 0 ? 1.0L : std::cos(radians);
    const long double sines[] = {s, c, -s, -c};
    const long double cosines[] = {c, -s, -c, s};
    sine = x < 0 ? -sines[quadrant] : sines[quadrant];
    cosine = cosines[quadrant];
}

long double Engine::fromRadians(long double radians) const
{
    switch (m_angleUnit) {
    case AngleUnit::Degrees:
        return radians / halfPi * 90;
    case AngleUnit::Grads:
        return radians / halfPi * 100;
    case AngleUnit::Radians:
        break;
    }
    return radians;
}

Engine::Outcome Engine::function(Key key, long double x) const
{
    long double sine = 0;
    long double cosine = 0;
    switch (key) {
    case Key::Sqrt:
        if (x < 0)
            return {0, Error::Invalid};
        return clean(std::sqrt(x));
    case Key::Reciprocal:
        if (x == 0)
            return {0, Error::Invalid};
        return clean(1 / x);
    case Key::Square:
        return clean(x * x);
    case Key::Cube:
        return clean(x * x * x);
    case Key::Factorial: {
        if (x < 0 || !isWhole(x))
            return {0, Error::Invalid};
        if (x > maxFactorial)
            return {0, Error::Overflow};
        long double product = 1;
        for (int n = 2; n <= int(x); ++n)
            product *= n;
        return clean(product);
    }
    case Key::Sin:
        sinAndCos(x, sine, cosine);
        return clean(sine);
    case Key::Cos:
        sinAndCos(x, sine, cosine);
        return clean(cosine);
    case Key::Tan: {
        sinAndCos(x, sine, cosine);
        const Outcome c = clean(cosine);
        if (c.value == 0)
            return {0, Error::Invalid};
        return clean(clean(sine).value / c.value);
    }
    case Key::ArcSin:
        if (std::fabs(x) > 1)
            return {0, Error::Invalid};
        return clean(fromRadians(std::asin(x)));
    case Key::ArcCos:
        if (std::fabs(x) > 1)
            return {0, Error::Invalid};
        return clean(fromRadians(std::acos(x)));
    case Key::ArcTan:
        return clean(fromRadians(std::atan(x)));
    case Key::Log:
        if (x <= 0)
            return {0, Error::Invalid};
        return clean(std::log10(x));
    case Key::Ln:
        if (x <= 0)
            return {0, Error::Invalid};
        return clean(std::log(x));
    case Key::ExpE:
        return clean(std::exp(x));
    case Key::Exp10:
        return clean(std::pow(10.0L, x));
    case Key::Int:
        return {std::trunc(x)};
    default:
        break;
    }
    return {x};
}

} // namespace calc
