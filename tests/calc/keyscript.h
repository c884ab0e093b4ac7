// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Key sequences written as words: "2 + 3 * 4 =", "pi / 6 = sin", "1.5 Exp 3 neg =".
#include "calc/engine.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>

namespace calctest {

inline void run(calc::Engine& engine, const char* script)
{
    using calc::Key;
    static const std::map<QString, Key> words = {
        {"+", Key::Add},          {"-", Key::Subtract},      {"*", Key::Multiply},
        {"/", Key::Divide},       {"=", Key::Equals},        {"neg", Key::Sign},
        {"sqrt", Key::Sqrt},      {"%", Key::Percent},       {"1/x", Key::Reciprocal},
        {"C", Key::Clear},        {"CE", Key::ClearEntry},   {"BS", Key::Backspace},
        {"MC", Key::MemoryClear}, {"MR", Key::MemoryRecall}, {"MS", Key::MemoryStore},
        {"M+", Key::MemoryAdd},   {"(", Key::OpenParen},     {")", Key::CloseParen},
        {"x2", Key::Square},      {"x3", Key::Cube},         {"^", Key::Power},
        {"!", Key::Factorial},    {"sin", Key::Sin},         {"cos", Key::Cos},
        {"tan", Key::Tan},        {"asin", Key::ArcSin},     {"acos", Key::ArcCos},
        {"atan", Key::ArcTan},    {"log", Key::Log},         {"ln", Key::Ln},
        {"e^x", Key::ExpE},       {"10^x", Key::Exp10},      {"pi", Key::Pi},
        {"Exp", Key::Exp},        {"Mod", Key::Mod},         {"Int", Key::Int},
    };
    static const Key digits[] = {Key::Digit0, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4,
                                 Key::Digit5, Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9};
    const QStringList tokens = QString::fromUtf8(script).split(' ', Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        const auto word = words.find(token);
        if (word != words.end()) {
            engine.press(word->second);
            continue;
        }
        // A number, typed digit by digit.
        for (QChar c : token) {
            if (c == QLatin1Char('.'))
                engine.press(Key::Decimal);
            else if (c.isDigit())
                engine.press(digits[c.digitValue()]);
            else
                ADD_FAILURE() << "unknown key in script: " << token.toStdString();
        }
    }
}

} // namespace calctest
