// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// lblOutput. Assistive tools read it as "Result", with the unit of the result as its description
// and the result itself as its text, and they are told of every new result.
class ResultLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ResultLabel(QWidget* parent = nullptr);

    // Shows `text` and tells assistive tools what changed.
    void setResult(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool fits() const;
    void updateToolTip();
};
