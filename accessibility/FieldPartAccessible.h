// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleInterface>

namespace tessarin {

class FieldAccessible;

// What a list of the field and a card in it have alike: no object of their own, the field's
// window, valid while the field is, read only.
class FieldPartAccessible : public QAccessibleInterface {
public:
    FieldPartAccessible(const FieldAccessible& field, int list) : field_(field), list_(list) {}

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    void setText(QAccessible::Text t, const QString& text) override;

    int List() const { return list_; }

protected:
    const FieldAccessible& field_;
    int list_;
};

}  // namespace tessarin
