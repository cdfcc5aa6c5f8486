// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LabelCaption.h"

#include <QFontMetrics>
#include <QLabel>

namespace tessarin {
namespace {

// The caption within `place` pixels of `metrics`: whole, or its words elided before the value,
// or the value alone; empty when even the value does not fit.
QString Fitted(const QFontMetrics& metrics, const QString& caption, qsizetype valueFrom, int place)
{
    if (metrics.horizontalAdvance(caption) <= place)
        return caption;
    const QString value = caption.mid(valueFrom);
    const QString words = metrics.elidedText(caption.left(valueFrom), Qt::ElideRight,
                                             place - metrics.horizontalAdvance(value));
    if (!words.isEmpty() && metrics.horizontalAdvance(words + value) <= place)
        return words + value;
    const QString alone = value.trimmed();
    return metrics.horizontalAdvance(alone) <= place ? alone : QString();
}

}  // namespace

qsizetype ValueStart(const QString& caption)
{
    const qsizetype colon = caption.lastIndexOf(u':');
    return colon < 0 ? caption.size() : colon + 1;
}

void ShowCaption(QLabel& label, const QString& caption, qsizetype valueFrom)
{
    // The parent's font again, after a value that needed a smaller one.
    if (label.testAttribute(Qt::WA_SetFont))
        label.setFont(QFont());
    const int place = label.maximumWidth();
    QString shown = Fitted(label.fontMetrics(), caption, valueFrom, place);
    if (shown.isEmpty() && valueFrom < caption.size()) {
        QFont smaller = label.font();
        while (shown.isEmpty() && smaller.pointSizeF() > 1) {
            smaller.setPointSizeF(smaller.pointSizeF() - 0.5);
            shown = Fitted(QFontMetrics(smaller, &label), caption, valueFrom, place);
        }
        label.setFont(smaller);
    }
    if (shown.isEmpty())
        shown = label.fontMetrics().elidedText(caption, Qt::ElideRight, place);
    label.setText(shown);
    const QString wholeCaption = shown == caption ? QString() : caption;
    if (label.accessibleName() != wholeCaption)
        label.setAccessibleName(wholeCaption);
    label.adjustSize();
}

}  // namespace tessarin
