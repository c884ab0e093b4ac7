#include "platform/inifile.h"

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>
#include <cstdio>

namespace platform {

QString iniText(const QVariant& value)
{
    if (value.userType() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

IniFileState iniFileState(const QString& fileName)
{
    // Follows symlinks: a link to a regular file of ours is as good as the file.
    const QFileInfo info(fileName);
    if (!info.exists())
        return IniFileState::Missing;
    if (!info.isFile())
        return IniFileState::NotAFile;
    return info.size() > MaxIniFileSize ? IniFileState::TooLarge : IniFileState::Usable;
}

bool replaceIniFile(const QString& fileName, const std::function<void(QSettings&)>& fill)
{
    // Through a symlink the file it names is replaced, not the link.
    const QString canonical = QFileInfo(fileName).canonicalFilePath();
    const QString target = canonical.isEmpty() ? fileName : canonical;
    QString temporaryName;
    {
        QTemporaryFile reserved(target + QStringLiteral(".XXXXXX"));
        reserved.setAutoRemove(false);
        if (!reserved.open())
            return false;
        temporaryName = reserved.fileName();
    }
    bool written = false;
    {
        QSettings fresh(temporaryName, QSettings::IniFormat);
        fill(fresh);
        fresh.sync();
        written = fresh.status() == QSettings::NoError;
    }
    if (written
        && std::rename(QFile::encodeName(temporaryName).constData(),
                       QFile::encodeName(target).constData())
            == 0)
        return true;
    QFile::remove(temporaryName);
    return false;
}

} // namespace platform
