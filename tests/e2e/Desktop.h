// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

struct _XDisplay;

namespace tessarin::testing {

struct TopWindow {
    unsigned long id = 0;
    QString name;
    QRect geometry;
};

// A private X server for one test, started by the rules of scripts/lib/xserver.sh, looked at
// through Xlib and driven by real input events from xdotool.
class Desktop {
public:
    explicit Desktop(QSize screen = QSize(1280, 1024));
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    bool Ready() const { return display_ != nullptr; }
    const QString& Name() const { return name_; }
    const QString& Log() const { return log_; }

    // The whole screen as it shows now.
    QImage Grab() const;
    // The mapped top-level windows, bottom to top.
    std::vector<TopWindow> Windows() const;
    std::optional<TopWindow> Find(const QString& name) const;
    // The pictures of a window's icon as the window manager reads them (_NET_WM_ICON), in order.
    std::vector<QImage> Icons(unsigned long window) const;
    // The class half of a window's WM_CLASS, by which a dock ties it to its launcher.
    QString WindowClass(unsigned long window) const;

    void Click(QPoint at, int button = 1) const;
    // Keys by their X names ("F2", "Return"), to the window that has the focus.
    void Key(const QString& keys) const;
    void Type(const QString& text) const;
    // Asks a window to close as a window manager's close button does (WM_DELETE_WINDOW).
    void Close(unsigned long window) const;
    // Destroys a window from this client, as `xdotool windowclose` does: no request, the window is
    // simply gone.
    void Destroy(unsigned long window) const;
    // Ends the connection of the client that made the window, as `xdotool windowkill` does.
    void Kill(unsigned long window) const;
    // Gives a window the keyboard, as a window manager does when its window is chosen or a
    // window above it closes; there is none on this desktop.
    void Focus(unsigned long window) const;

private:
    void Xdotool(const QStringList& arguments) const;

    QProcess server_;
    QString name_;
    QString log_;
    _XDisplay* display_ = nullptr;
};

}  // namespace tessarin::testing
