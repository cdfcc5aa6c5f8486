// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Desktop.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>

#include <sys/prctl.h>

// Xlib last: its macros clash with Qt's names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tessarin::testing {
namespace {

// Windows come and go between two requests; a request about a window just gone fails and is
// answered as if the window were not there, rather than ending the test.
int IgnoreError(Display*, XErrorEvent*)
{
    // Installed in place of Xlib's default handler, which would exit the process; returning 0 lets
    // the failing call return its failure value to the caller.
    return 0;
}

// Empty when the window has no _NET_WM_NAME or the read fails.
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
    // The length 1024 is counted in 32-bit units, so names up to 4096 bytes are read.
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data != nullptr) {
        // With UTF8_STRING's 8-bit format the item count is the byte count.
        name = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(count));
        XFree(data);
    }
    return name;
}

}  // namespace

Desktop::Desktop(QSize screen)
{
    // The handler is process-wide and stays set after this object is gone.
    XSetErrorHandler(&IgnoreError);
    // The server picks a free display itself and names it on standard output once it accepts
    // clients; its log goes to errors. -noreset keeps it as it is when its last client leaves.
    server_.setProcessChannelMode(QProcess::SeparateChannels);
    // A test that dies takes its server along rather than leaving it running.
    server_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // -displayfd 1 makes the server write its display number to its standard output; the last
    // argument sets screen 0's size at 24-bit depth, for example "1280x1024x24".
    server_.start(QStringLiteral("Xvfb"),
                  {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                   QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                   QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height())});
    QByteArray announced;
    // Blocks without a timeout until a whole line is in; if the server exits first,
    // waitForReadyRead returns false and the loop ends.
    while (!announced.endsWith('\n') && server_.waitForReadyRead(-1))
        announced += server_.readAllStandardOutput();
    bool number = false;
    // Only a bare number counts: "99\n" gives the name ":99"; anything else leaves display_ null.
    announced.trimmed().toInt(&number);
    if (number) {
        name_ = QStringLiteral(":%1").arg(QString::fromLatin1(announced.trimmed()));
        display_ = XOpenDisplay(name_.toLatin1().constData());
    }
    // Without a connection the server's errors are kept for Log(), and Ready() stays false.
    if (display_ == nullptr)
        log_ = QString::fromLocal8Bit(server_.readAllStandardError());
}

// Closes the connection before stopping the server, then ends the server with SIGTERM, falling
// back to SIGKILL after 5 seconds.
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

// Needs Ready(). The fast path copies whole rows of a 32-bit little-endian image; any other layout
// goes pixel by pixel through XGetPixel.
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
            // Rows are addressed by bytes_per_line, which may exceed width x 4 by padding.
            std::memcpy(line, shot->data + static_cast<std::ptrdiff_t>(y) * shot->bytes_per_line,
                        static_cast<std::size_t>(attributes.width) * 4);
            // The top byte is unused at depth 24, so it is set to make every pixel opaque.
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
    // Makes requests this connection sent earlier, such as a focus change, reach the server before
    // the tree is read.
    XSync(display_, False);
    // XQueryTree lists the root's children in stacking order, bottom first.
    if (XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count) == 0)
        return windows;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        // A window gone since the query fails here (the error handler answers 0) and is skipped
        // like an unmapped one.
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
    // Returns the first exact match, which is the lowest-stacked window of that name.
    for (const TopWindow& window : Windows()) {
        if (window.name == name)
            return window;
    }
    return std::nullopt;
}

std::vector<QImage> Desktop::Icons(unsigned long window) const
{
    std::vector<QImage> icons;
    const Atom netIcon = XInternAtom(display_, "_NET_WM_ICON", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // Reads up to 1 << 20 32-bit items of type CARDINAL.
    if (XGetWindowProperty(display_, window, netIcon, 0, 1 << 20, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) != Success ||
        data == nullptr)
        return icons;
    // Width, height, then that many ARGB pixels, for each picture; Xlib hands 32-bit items as longs.
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    // Each picture needs at least its two-item header; a property not in 32-bit format yields no
    // pictures.
    for (unsigned long at = 0; format == 32 && at + 2 <= count;) {
        const auto width = static_cast<int>(items[at]);
        const auto height = static_cast<int>(items[at + 1]);
        at += 2;
        // A bad size or a truncated picture ends the walk, keeping the pictures read before it; a
        // 16 x 16 picture needs 256 items after its header.
        if (width <= 0 || height <= 0 || count - at < static_cast<unsigned long>(width) * static_cast<unsigned long>(height))
            break;
        QImage icon(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            // Each item's low 32 bits are one ARGB pixel.
            for (int x = 0; x < width; ++x)
                icon.setPixel(x, y, static_cast<QRgb>(items[at++]));
        }
        icons.push_back(icon);
    }
    XFree(data);
    return icons;
}

QString Desktop::WindowClass(unsigned long window) const
{
    XClassHint hint{};
    // Empty when the window has no WM_CLASS; both strings Xlib allocated are freed.
    if (XGetClassHint(display_, window, &hint) == 0)
        return {};
    const QString windowClass = QString::fromLocal8Bit(hint.res_class);
    XFree(hint.res_name);
    XFree(hint.res_class);
    return windowClass;
}

void Desktop::Xdotool(const QStringList& arguments) const
{
    QProcess xdotool;
    // xdotool runs against this test's server through DISPLAY, whatever the test process's own
    // DISPLAY is.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), name_);
    xdotool.setProcessEnvironment(environment);
    xdotool.start(QStringLiteral("xdotool"), arguments);
    // Input given up halfway would go missing unnoticed; a stuck xdotool is a stuck test.
    const bool finished = xdotool.waitForFinished(-1);
    // A failure is a non-fatal expectation carrying xdotool's error output, so the test goes on.
    EXPECT_TRUE(finished && xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0)
        << "xdotool " << arguments.join(' ').toStdString() << " failed: "
        << QString::fromLocal8Bit(xdotool.readAllStandardError()).toStdString();
}

void Desktop::Click(QPoint at, int button) const
{
    // Move and click run in one xdotool call, so the click lands where the pointer was just moved.
    Xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
             QString::number(button)});
}

void Desktop::Key(const QString& keys) const
{
    Xdotool({QStringLiteral("key"), keys});
}

void Desktop::Type(const QString& text) const
{
    // 20 ms between keystrokes.
    Xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"), text});
}

void Desktop::Focus(unsigned long window) const
{
    // XSync waits until the server has taken the focus change, so keys sent by xdotool right after
    // reach this window.
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XSync(display_, False);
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
    // With an empty event mask the message goes to the client that made the window; XFlush sends
    // it without waiting for a reply.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
}

void Desktop::Destroy(unsigned long window) const
{
    Xdotool({QStringLiteral("windowclose"), QString::number(window)});
}

void Desktop::Kill(unsigned long window) const
{
    Xdotool({QStringLiteral("windowkill"), QString::number(window)});
}

}  // namespace tessarin::testing
