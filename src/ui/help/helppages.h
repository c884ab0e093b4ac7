// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The help document is written as one file: a contents page, then one section after another,
// each opened by a heading that carries the section's anchor (<h2><a name="options">). The
// viewer shows each as a page of its own, so that opening the help lays out only the contents
// and a link only its section.
struct HelpPage
{
    QString name; // the anchor of its heading; empty for a document without one
    QByteArray html; // a whole document: the file's head, the page, the file's end
    QStringList anchors; // its own name first, then every anchor that stands on it
};

// The pages of `html`, in the order they stand in it; at least one. What comes before the first
// heading belongs to the first page, and the rule that parts one section from the next in the
// file is left out.
QList<HelpPage> helpPages(const QByteArray& html);
