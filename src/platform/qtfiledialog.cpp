#include "platform/qtfiledialog.h"

#include <QFileDialog>

namespace platform {

QString QtFileDialog::getOpenFileName(QWidget* parent, const QString& title, const QString&, int)
{
    return QFileDialog::getOpenFileName(parent, title);
}

} // namespace platform
