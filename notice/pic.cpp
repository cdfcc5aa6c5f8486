// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pic.h"

#include "Assets.h"
#include "Clock.h"
#include "GameTexts.h"

#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#if defined(TESSARIN_HAVE_XCB) && QT_CONFIG(xcb)
#define TESSARIN_SKIP_TASKBAR_X11 1
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#endif

namespace tessarin {
namespace {

// Qt marks a tool window as a utility window, which task bars leave out; on X11 the window also
// asks for it in so many words (EWMH _NET_WM_STATE_SKIP_TASKBAR), set before it is first mapped.
void SkipTaskBar([[maybe_unused]] QWidget& window)
{
#ifdef TESSARIN_SKIP_TASKBAR_X11
    // Only on the xcb platform: others (offscreen) may offer the interface without a connection.
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr || x11->connection() == nullptr)
        return;
    xcb_connection_t* connection = x11->connection();
    const auto atom = [connection](const char* name) {
        const xcb_intern_atom_cookie_t cookie =
            xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::char_traits<char>::length(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const xcb_atom_t result = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return result;
    };
    const std::array<xcb_atom_t, 2> states{atom("_NET_WM_STATE_SKIP_TASKBAR"), atom("_NET_WM_STATE_SKIP_PAGER")};
    // winId() creates the native window; Qt merges its own states into this list when it maps it.
    const auto window_id = static_cast<xcb_window_t>(window.winId());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window_id, atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
    xcb_flush(connection);
#endif
}

}  // namespace

pic::pic(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint),
      Image1(new QLabel(this)),
      Command1(new QPushButton(QStringLiteral("X"), this))
{
    InitAssets();
    // For a screen reader only: the title stays empty, as nothing shows it.
    setAccessibleName(GameTexts::NoticeName());
    setWindowTitle(QString());
    Image1->setAccessibleName(GameTexts::NoticePicture());
    Command1->setAccessibleDescription(GameTexts::NoticeClose());

    // A lightweight image control: the picture at its natural size inside a fixed single border
    // drawn the classic 3D way, two pixels wide.
    Image1->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap(NoticePicturePathIn(GameTexts::Language())));
    Image1->setGeometry(0, 0, ImageWidth, ImageHeight);

    QFont font(QStringLiteral("Arial"), 9, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    Command1->setFont(font);
    Command1->setGeometry(24, 16, 33, 25);
    Command1->raise();
    Command1->setFocus();
    connect(Command1, &QPushButton::clicked, this, &pic::Command1_Click);

    Form_Load();
    SkipTaskBar(*this);
}

void pic::Form_Load()
{
    Image1->move(0, 0);
    setFixedSize(Image1->width(), Image1->height());
    // No window manager can be relied on to centre a borderless window.
    move(screen()->availableGeometry().center() - rect().center());
}

void pic::Command1_Click()
{
    accept();
}

void pic::keyPressEvent(QKeyEvent* event)
{
    // The "X" button is the one way to close the notice; Escape does not dismiss it.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool ShowNoticeIfDue(const Clock& clock)
{
    if (clock.DayOfMonth() % 5 != 0)
        return false;
    pic notice;
    notice.exec();
    return true;
}

}  // namespace tessarin
