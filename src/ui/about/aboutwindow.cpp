// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about/aboutwindow.h"

#include "ui/titlebar/titlebar.h"

#include "pictures/pictureengine.h"
#include "platform/x11/framecontrols.h"
#include "ui/about/version.h"
#include "ui/twips.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontDatabase>
#include <QHash>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int ClientWidth = 6810;
constexpr int ClientHeight = 2400;
constexpr int Offset = 500; // twips right of and below the main window

// The labels' fonts and colours are made at the first opening and kept for the later ones: Qt
// keys its caches on them.
const QFont& labelFont(qreal pointSize)
{
    static QHash<qreal, QFont> made;
    auto font = made.find(pointSize);
    if (font == made.end()) {
        // The desktop's own sans-serif face stands in for MS Sans Serif. No style hint of its
        // own: with the application font's, Qt finds the face through the fallbacks it already
        // looked up for the main window instead of asking fontconfig for them again.
        font = made.insert(pointSize, QFontDatabase::systemFont(QFontDatabase::GeneralFont));
        font->setBold(true);
        font->setPointSizeF(pointSize);
    }
    return *font;
}

const QPalette& textColoured(const QPalette& natural, QRgb colour)
{
    static QHash<QPair<qint64, QRgb>, QPalette> made;
    const QPair<qint64, QRgb> key(natural.cacheKey(), colour);
    auto palette = made.find(key);
    if (palette == made.end()) {
        palette = made.insert(key, natural);
        palette->setColor(QPalette::WindowText, QColor::fromRgb(colour));
    }
    return *palette;
}

// A text of the window as a reader meets it: a label that describes the window. A reader speaks
// the labels of a dialog that no control names only when they are three words or more, which
// leaves out the version and the address; tied to the window, they are read in its description,
// all of them, when it opens.
class DescribingLabelAccessible : public QAccessibleWidget
{
public:
    explicit DescribingLabelAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        if (!(match & QAccessible::Labelled))
            return {};
        return {{QAccessible::queryAccessibleInterface(widget()->window()), QAccessible::Labelled}};
    }
};

QAccessibleInterface* describingLabelAccessible(const QString& className, QObject* object)
{
    if (className != QLatin1String("QLabel") || !object || !object->isWidgetType()
        || !qobject_cast<AboutWindow*>(object->parent()))
        return nullptr;
    return new DescribingLabelAccessible(static_cast<QLabel*>(object));
}

} // namespace

AboutWindow::AboutWindow(QWidget* mainWindow)
    : QDialog(mainWindow,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("frmAbout"));
    // Before the first label, which a reader may be told of as soon as it has its text.
    QAccessible::installFactory(describingLabelAccessible);
    platform::askForFrameControls(
        this, platform::FrameControl::SystemMenu | platform::FrameControl::Close);
    setWindowTitle(tr("About Tralumet 95"));
    setWindowIcon(picture(QStringLiteral("about-window")));
    setSizeGripEnabled(false);
    setFixedSize(ui::twipsSize(ClientWidth, ClientHeight));

    const auto makeLabel
        = [this](const char* name, const QString& text, int left, int top, qreal pointSize) {
              auto* label = new QLabel(this);
              label->setObjectName(QString::fromLatin1(name));
              label->setFont(labelFont(pointSize));
              label->setTextFormat(Qt::PlainText);
              label->setText(text);
              label->move(ui::twipsPoint(left, top));
              label->adjustSize();
              return label;
          };
    const auto setTextColour = [](QLabel* label, QRgb colour) {
        label->setPalette(textColoured(label->palette(), colour));
    };

    Label1 = makeLabel("Label1", tr("About Tralumet 95"), 150, 0, 24);
    setTextColour(Label1, qRgb(128, 0, 0));
    Label2 = makeLabel("Label2", QStringLiteral("Tralumet 95"), 150, 510, 12);
    setTextColour(Label2, qRgb(0, 0, 128));
    Label3 = makeLabel("Label3", tr("A Metric / Standard conversion utility for Windows 95."), 150,
                       810, 12);
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setGeometry(ui::twipsRect(150, 810, 4965, 570));
    Label5 = makeLabel("Label5", tr("Version:"), 150, 1515, 9.75);
    Label8 = makeLabel("Label8", QString::fromLatin1(ProgramVersion), 2220, 1515, 9.75);
    Label4 = makeLabel("Label4", tr("Written By:"), 150, 1800, 9.75);
    Label7 = makeLabel("Label7", tr("The Tralumet 95 developers"), 2220, 1800, 9.75);
    Label6 = makeLabel("Label6", tr("E-Mail:"), 150, 2100, 9.75);
    Label9 = makeLabel("Label9", QStringLiteral("tralumet95@example.org"), 2220, 2100, 9.75);
    // The title, the first label, is the window's name already. One line, each text a sentence
    // of it, as a reader speaks it with a pause after each.
    const auto sentence = [](const QString& text) {
        return text.endsWith(QLatin1Char('.')) ? text : text + QLatin1Char('.');
    };
    const auto pair = [&](const QLabel* caption, const QLabel* value) {
        return sentence(caption->text() + QLatin1Char(' ') + value->text());
    };
    setAccessibleDescription(QStringList {sentence(Label2->text()), sentence(Label3->text()),
                                          pair(Label5, Label8), pair(Label4, Label7),
                                          pair(Label6, Label9)}
                                 .join(QLatin1Char(' ')));

    cmdOk = new QPushButton(tr("OK"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setGeometry(ui::twipsRect(5505, 1830, 1170, 420));
    // Enter and Esc both press it: Enter as the default button, Esc as the dialog's cancel.
    cmdOk->setDefault(true);
    cmdOk->setFocus();
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    TitleBar::install(this, TitleBar::Button::Close);
}

void AboutWindow::setVisible(bool visible)
{
    // Placed before the window maps, so it never shows at a place of the toolkit's choosing.
    if (visible)
        placeBesideMainWindow();
    QDialog::setVisible(visible);
}

void AboutWindow::placeBesideMainWindow()
{
    if (!m_mainWindow)
        return;
    const QPoint origin = m_mainWindow->window()->pos();
    move(origin + ui::twipsPoint(Offset, Offset));
}
