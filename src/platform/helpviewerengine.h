#pragma once

#include "platform/helpengine.h"
#include "platform/helpviewer.h"

#include <QPointer>
#include <QStringList>
#include <functional>

namespace platform {

// Shows the program's help document in a viewer window of its own, owned by the window that
// asks for it. The viewer is made at the first request for the contents, not before.
class HelpViewerEngine : public HelpEngine
{
public:
    // Tells the user that the help document cannot be shown (modal, over `owner`).
    using FailureReport
        = std::function<void(QWidget* owner, const QString& title, const QString& text)>;

    // Looks the document up in the current directory (the program's folder), then in the
    // installed data folder, then in ../share/tralumet95 beside the program.
    HelpViewerEngine();
    // Looks the document up in `folders`, in order; an empty `report` shows a message box.
    explicit HelpViewerEngine(QStringList folders, FailureReport report = {});
    ~HelpViewerEngine() override;

    void winHelp(QWidget* owner, const QString& helpFile, int command, int data) override;

    // The viewer window, while there is one.
    HelpViewer* viewer() const { return m_viewer; }
    const QStringList& folders() const { return m_folders; }
    static QStringList defaultFolders();

private:
    void showContents(QWidget* owner, const QString& helpFile);
    void quit(QWidget* owner);
    void report(QWidget* owner, const QString& text) const;

    QStringList m_folders;
    FailureReport m_report;
    QPointer<HelpViewer> m_viewer;
};

} // namespace platform
