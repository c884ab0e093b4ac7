// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace platform {

// Per-user store of texts addressed by application, section and key.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    // The stored text, or `defaultText` when application, section or key is absent; a key that
    // exists with an empty text gives the empty text. std::nullopt when the store itself failed.
    virtual std::optional<QString> read(const QString& application, const QString& section,
                                        const QString& key, const QString& defaultText)
        = 0;
    // Creates application, section and key as needed. Failures are silent.
    virtual void write(const QString& application, const QString& section, const QString& key,
                       const QString& text)
        = 0;
    // Makes the writes so far durable, all of them at once.
    virtual void flush() { }
};

} // namespace platform
