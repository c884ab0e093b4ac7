// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/help/helpbrowser.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The content of `path` when it is a regular file of at most `limit` bytes. It is opened without
// waiting, so a named pipe put in the place of a file cannot block the viewer.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 limit)
{
    const int fd
        = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > limit) {
        ::close(fd);
        return std::nullopt;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    // The file may have grown since it was measured.
    const QByteArray data = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError || data.size() > limit)
        return std::nullopt;
    return data;
}

} // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) { }

void HelpBrowser::setDocumentFile(const QString& fileName)
{
    const QString canonical = QFileInfo(fileName).canonicalFilePath();
    m_document = QUrl::fromLocalFile(canonical);
    m_folder = canonical.isEmpty() ? QString() : QFileInfo(canonical).path();
    if (!m_folder.isEmpty() && !m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    const QUrl url = name.isRelative() ? m_document.resolved(name) : name;
    std::optional<QByteArray> data;
    if (!m_folder.isEmpty() && url.isLocalFile()) {
        const QString path = QFileInfo(url.toLocalFile()).canonicalFilePath();
        if (path.startsWith(m_folder))
            data = readRegularFile(path, MaxFileBytes);
    }
    if (data)
        return *data;
    // Given no value, Qt reads the file at that path itself: it gets an empty one instead, and for
    // a picture an invisible one, since an empty picture also makes Qt read the path.
    if (type == QTextDocument::ImageResource) {
        QImage nothing(1, 1, QImage::Format_ARGB32);
        nothing.fill(Qt::transparent);
        return nothing;
    }
    return QByteArray();
}
