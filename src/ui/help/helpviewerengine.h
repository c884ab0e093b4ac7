// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/helpengine.h"
#include "ui/help/helpviewer.h"

#include <QPointer>
#include <QStringList>

namespace platform {
class MessageBox;
} // namespace platform

// Shows the program's help document in a viewer window of its own, owned by the window that
// asks for it. The viewer is made at the first request for the contents, not before.
class HelpViewerEngine : public platform::HelpEngine
{
public:
    // Looks the document up in `folders`, in order; by default in the current directory (the
    // program's folder), then in the data folder of the install the program is in, then in the
    // configured one. A document that cannot be shown is reported in a message box. In a
    // `language` the program speaks ("de"), each folder's "<language>/" subfolder, which holds the
    // document with the captions and keys of that language, is looked in before the folder
    // itself.
    explicit HelpViewerEngine(platform::MessageBox& messages,
                              QStringList folders = defaultFolders(), const QString& language = {});
    ~HelpViewerEngine() override;

    void winHelp(QWidget* owner, const QString& helpFile, int command) override;

    // The viewer window, while there is one.
    HelpViewer* viewer() const { return m_viewer; }
    static QStringList defaultFolders();

private:
    void showContents(QWidget* owner, const QString& helpFile);
    void quit(QWidget* owner);
    void report(const QString& text) const;

    platform::MessageBox& m_messages;
    QStringList m_folders;
    QString m_language; // empty for English
    QPointer<HelpViewer> m_viewer;
};
