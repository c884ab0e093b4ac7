// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBrowser>

// The page area of the help viewer. It reads only what lies in the folder of the document it
// shows: the document itself and its images and style sheets, each a regular file of at most
// MaxFileBytes. Anything else is not read, and the page shows without it.
class HelpBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    static constexpr qint64 MaxFileBytes = 4 << 20;

    explicit HelpBrowser(QWidget* parent = nullptr);

    // The document whose folder bounds what is read; relative names are taken from it.
    void setDocumentFile(const QString& fileName);

    QVariant loadResource(int type, const QUrl& name) override;

private:
    QUrl m_document;
    QString m_folder; // without symbolic links, ending in "/"
};
