// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Desktop.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <unistd.h>

// Xlib last: its macros clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tessarin::testing {
namespace {

std::pair<int, int> DisplayRange()
{
    const QString range = qEnvironmentVariable("TESSARIN_E2E_DISPLAYS", "130-139");
    const QStringList ends = range.split('-');
    const int first = ends.value(0).toInt();
    const int last = ends.size() > 1 ? ends.value(1).toInt() : first;
    return {first, last};
}

// A display's lock names the server holding it; a lock left by a server that died is no hold, and
// the next server on that number clears it.
bool ServerAlive(int number)
{
    QFile lock(QStringLiteral("/tmp/.X%1-lock").arg(number));
    if (!lock.open(QIODevice::ReadOnly))
        return false;
    const pid_t server = static_cast<pid_t>(lock.readAll().trimmed().toLong());
    return server > 0 && kill(server, 0) == 0;
}

// Windows come and go between two requests; a request about a window just gone fails and is
// answered as if the window were not there, rather than ending the test.
int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

QString WindowName(Display* display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    QString name;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data != nullptr) {
        name = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
        XFree(data);
    }
    return name;
}

}  // namespace

Desktop::Desktop(QSize screen)
{
    XSetErrorHandler(&IgnoreError);
    // The server names its display on standard output once it is ready; its log goes to errors.
    server_.setProcessChannelMode(QProcess::SeparateChannels);
    // A test that dies takes its server along rather than leaving it running; asked to end, the
    // server removes its lock.
    server_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // One server starts at a time (the random clicks take the same lock): two starting on one
    // number at once can leave the winner unreachable.
    const int lock = open((QDir::tempPath() + QStringLiteral("/tessarin-xvfb.lock")).toLocal8Bit().constData(),
                          O_CREAT | O_RDWR | O_CLOEXEC, 0666);
    if (lock >= 0)
        flock(lock, LOCK_EX);
    const auto [first, last] = DisplayRange();
    for (int number = first; number <= last && display_ == nullptr; ++number) {
        if (ServerAlive(number))
            continue;
        server_.start(QStringLiteral("Xvfb"),
                      {QStringLiteral(":%1").arg(number), QStringLiteral("-displayfd"), QStringLiteral("1"),
                       QStringLiteral("-screen"), QStringLiteral("0"),
                       QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()), QStringLiteral("-nolisten"),
                       QStringLiteral("tcp")});
        if (!server_.waitForStarted(5000) || !StartOn(number)) {
            log_ += QString::fromLocal8Bit(server_.readAllStandardError());
            server_.kill();
            server_.waitForFinished(5000);
        }
    }
    if (lock >= 0)
        close(lock);
}

// Only our own server's word counts: another test's server may hold the same number, and then
// ours ends without a word.
bool Desktop::StartOn(int number)
{
    const QDeadlineTimer deadline(15'000);
    QByteArray announced;
    while (!deadline.hasExpired() && server_.state() == QProcess::Running && !announced.endsWith('\n')) {
        server_.waitForReadyRead(100);
        announced += server_.readAllStandardOutput();
    }
    if (announced.trimmed().toInt() != number || announced.trimmed().isEmpty())
        return false;
    name_ = QStringLiteral(":%1").arg(number);
    display_ = XOpenDisplay(name_.toLatin1().constData());
    return display_ != nullptr;
}

Desktop::~Desktop()
{
    if (display_ != nullptr)
        XCloseDisplay(display_);
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished(5000);
        }
    }
}

QImage Desktop::Grab() const
{
    const Window root = DefaultRootWindow(display_);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, root, &attributes);
    XImage* shot = XGetImage(display_, root, 0, 0, static_cast<unsigned>(attributes.width),
                             static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    QImage image(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < attributes.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (shot->bits_per_pixel == 32 && shot->byte_order == LSBFirst) {
            std::memcpy(line, shot->data + static_cast<std::ptrdiff_t>(y) * shot->bytes_per_line,
                        static_cast<std::size_t>(attributes.width) * 4);
            for (int x = 0; x < attributes.width; ++x)
                line[x] |= 0xFF000000U;
            continue;
        }
        for (int x = 0; x < attributes.width; ++x)
            line[x] = static_cast<QRgb>(XGetPixel(shot, x, y)) | 0xFF000000U;
    }
    XDestroyImage(shot);
    return image;
}

std::vector<TopWindow> Desktop::Windows() const
{
    std::vector<TopWindow> windows;
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    XSync(display_, False);
    if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) == 0)
        return windows;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display_, children[i], &attributes) == 0 || attributes.map_state != IsViewable)
            continue;
        windows.push_back({children[i], WindowName(display_, children[i]),
                           QRect(attributes.x, attributes.y, attributes.width, attributes.height)});
    }
    if (children != nullptr)
        XFree(children);
    return windows;
}

std::optional<TopWindow> Desktop::Find(const QString& name) const
{
    for (const TopWindow& window : Windows()) {
        if (window.name == name)
            return window;
    }
    return std::nullopt;
}

void Desktop::Xdotool(const QStringList& arguments) const
{
    QProcess xdotool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), name_);
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), arguments);
    xdotool.waitForFinished(10'000);
}

void Desktop::Click(QPoint at, int button) const
{
    Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
             QString::number(button)});
}

void Desktop::Key(const QString& keys) const
{
    Xdotool({QStringLiteral("key"), keys});
}

void Desktop::Type(const QString& text) const
{
    Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

void Desktop::Close(unsigned long window) const
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
}

}  // namespace tessarin::testing
