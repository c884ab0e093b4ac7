#pragma once

#include "platform/clipboard.h"

namespace platform {

// The desktop clipboard through QGuiApplication::clipboard().
class QtClipboard : public Clipboard
{
public:
    QString text() const override;
    bool hasText() const override;
    void clear() override;
    void setText(const QString& text) override;
};

} // namespace platform
