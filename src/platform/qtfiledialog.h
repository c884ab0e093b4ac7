#pragma once

#include "platform/filedialog.h"

namespace platform {

// The desktop's open-file dialog through QFileDialog.
class QtFileDialog : public FileDialog
{
public:
    QString getOpenFileName(QWidget* parent, const QString& title, const QString& filter,
                            int flags) override;
};

} // namespace platform
