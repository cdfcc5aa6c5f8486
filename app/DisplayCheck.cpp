// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayCheck.h"

#include "EarlyCatalogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>

#include <cstdio>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#ifdef TESSARIN_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace tessarin {

namespace {

// Every line this check prints.
namespace lines {

// Each line is built when it is called, not stored, so the same check run again once
// EarlyCatalogues is in place comes out in the desktop's language.
QString NothingNamed()
{
    return QCoreApplication::translate(
        "Startup", "tessarin: no display to open the game on: neither DISPLAY nor WAYLAND_DISPLAY is set.");
}

QString NoWaylandPlatform()
{
    return QCoreApplication::translate(
        "Startup", "tessarin: cannot open the Wayland display: Qt's Wayland platform (qt6-wayland) is not installed.");
}

QString XDisplay(const QString& name)
{
    return QCoreApplication::translate(
        "Startup", "the X display '%1'").arg(name);
}

QString WaylandDisplay(const QString& name)
{
    return QCoreApplication::translate(
        "Startup", "the Wayland display '%1'").arg(name);
}

QString UnknownPlatform(const QString& name)
{
    return QCoreApplication::translate(
        "Startup", "a display on the platform '%1', which Qt does not have").arg(name);
}

// One or more of the above, in the order Qt tries them.
QString CannotOpen(const QStringList& displays)
{
    // The separator is translated too: two failures read, for instance, "tessarin: cannot open the
    // Wayland display 'wayland-0', nor the X display ':0'."
    return QCoreApplication::translate(
        "Startup", "tessarin: cannot open %1.").arg(displays.join(QCoreApplication::translate(
        "Startup", ", nor ")));
}

}  // namespace lines

// The value of the last "-NAME VALUE" or "--NAME VALUE", as Qt reads its options.
QString LastValue(const QStringList& arguments, QStringView name)
{
    // Each match overwrites the value, so the last one wins, and ++i skips the value so it is
    // never read as a name. A name given as the final argument has no value and is ignored.
    // "--platform=NAME" matches nothing, so main hands this check arguments that ArgumentsForQt
    // has already split. Example: {"--platform", "xcb", "-platform", "wayland"} gives "wayland".
    QString value;
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        QStringView argument = arguments.at(i);
        if (argument.startsWith(u"--"))
            argument = argument.mid(1);
        if (argument.size() == name.size() + 1 && argument.startsWith(u'-') && argument.mid(1) == name)
            value = arguments.at(++i);
    }
    return value;
}

// The platforms Qt 6 tries, in its order: a named one, else Wayland first where a Wayland
// session is announced, then X11.
QStringList Platforms(const QStringList& arguments, const DisplaySettings& settings)
{
    // The command line comes before QT_QPA_PLATFORM, which comes before the guess from the
    // session.
    QString named = LastValue(arguments, u"platform");
    if (named.isEmpty())
        named = settings.platform;
    if (named.isEmpty()) {
        const bool wayland = !settings.waylandDisplay.isEmpty() || settings.sessionType == u"wayland";
        named = wayland ? QStringLiteral("wayland;xcb") : QStringLiteral("xcb");
    }
    QStringList platforms;
    // A setting such as "wayland:opt;xcb" gives {"wayland", "xcb"}: empty entries are skipped and
    // whatever follows a colon is dropped.
    for (const QString& platform : named.split(u';', Qt::SkipEmptyParts))
        platforms << platform.section(u':', 0, 0);
    return platforms;
}

enum class Outcome { Opens, NotNamed, Fails, NoWaylandPlatform };

struct Attempt {
    Outcome outcome;
    QString display;  // what could not be opened
};

// NotNamed applies only to X11 without a display name. A platform that is neither X11 nor Wayland
// counts as opening as soon as its plugin is found, so offscreen and the like are left to Qt.
Attempt TryPlatform(const QString& platform, const QStringList& arguments, const DisplaySettings& settings,
                    const DisplayProbe& probe)
{
    if (platform == u"xcb") {
        QString name = LastValue(arguments, u"display");
        if (name.isEmpty())
            name = settings.display;
        if (name.isEmpty())
            return {Outcome::NotNamed, {}};
        return {probe.xDisplayOpens(name) ? Outcome::Opens : Outcome::Fails, lines::XDisplay(name)};
    }
    // Any platform name beginning with "wayland" is tested against the one "wayland" plugin.
    if (platform.startsWith(u"wayland")) {
        if (!probe.platformInstalled(QStringLiteral("wayland")))
            return {Outcome::NoWaylandPlatform, {}};
        // Qt's Wayland platform takes wayland-0 when no display is named.
        const QString name = settings.waylandDisplay.isEmpty() ? QStringLiteral("wayland-0") : settings.waylandDisplay;
        QString socket = name;
        // A relative name is a socket under XDG_RUNTIME_DIR. Without that folder the path stays
        // empty, and the display counts as failing without being probed.
        if (!QDir::isAbsolutePath(name))
            socket = settings.runtimeFolder.isEmpty() ? QString() : settings.runtimeFolder + u'/' + name;
        const bool opens = !socket.isEmpty() && probe.waylandSocketOpens(socket);
        return {opens ? Outcome::Opens : Outcome::Fails, lines::WaylandDisplay(name)};
    }
    return {probe.platformInstalled(platform) ? Outcome::Opens : Outcome::Fails, lines::UnknownPlatform(platform)};
}

bool XDisplayOpens([[maybe_unused]] const QString& name)
{
#ifdef TESSARIN_HAVE_XCB
    // The connection is disconnected whether or not it reports an error, because xcb_connect hands
    // back a connection object either way.
    xcb_connection_t* connection = xcb_connect(name.toLocal8Bit().constData(), nullptr);
    const bool opens = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return opens;
#else
    // Without XCB there is nothing to probe with, so X11 counts as opening and Qt judges it.
    return true;
#endif
}

bool WaylandSocketOpens(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray file = QFile::encodeName(path);
    // The path must leave room for the terminating zero that the zeroed address supplies.
    if (file.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, file.constData(), static_cast<std::size_t>(file.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    // A successful connect is the whole test. The socket is closed at once either way, and
    // SOCK_CLOEXEC keeps it out of any child process meanwhile.
    const bool opens = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return opens;
}

// Where Qt looks first; another plugin folder named anywhere leaves the judgement to Qt.
bool PlatformInstalled(const QString& platform, const QStringList& arguments)
{
    // Any of these can point Qt at plugin folders this check does not search, so the platform
    // counts as installed.
    if (!qEnvironmentVariableIsEmpty("QT_PLUGIN_PATH") || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH") ||
        !LastValue(arguments, u"platformpluginpath").isEmpty())
        return true;
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    // "xcb" matches files named like libqxcb.so, and the trailing * also lets "wayland" match
    // longer names that begin with it.
    return !platforms.entryList({QStringLiteral("libq%1*.so").arg(platform)}, QDir::Files).isEmpty();
}

}  // namespace

std::optional<QString> MissingDisplay(const QStringList& arguments, const DisplaySettings& settings,
                                      const DisplayProbe& probe)
{
    // The first platform that opens ends the check. Failures are gathered so that one line can
    // name every display that was tried.
    QStringList failed;
    bool noWaylandPlatform = false;
    for (const QString& platform : Platforms(arguments, settings)) {
        const Attempt attempt = TryPlatform(platform, arguments, settings, probe);
        switch (attempt.outcome) {
        case Outcome::Opens: return std::nullopt;
        case Outcome::NotNamed: break;
        case Outcome::Fails: failed << attempt.display; break;
        case Outcome::NoWaylandPlatform: noWaylandPlatform = true; break;
        }
    }
    // A missing Wayland plugin is named only when nothing else failed. Example: with
    // WAYLAND_DISPLAY set, no plugin and no DISPLAY, xcb is NotNamed, so the plugin line is
    // printed.
    if (noWaylandPlatform && failed.isEmpty())
        return lines::NoWaylandPlatform();
    if (failed.isEmpty())
        return lines::NothingNamed();
    return lines::CannotOpen(failed);
}

std::vector<std::string> ArgumentsForQt(int argc, char* argv[])
{
    std::vector<std::string> arguments;
    for (int i = 0; i < argc; ++i) {
        const std::string argument = argv[i];
        // Only the text before the first '=' is compared. "--platform=wayland" becomes
        // "--platform", "wayland", while "--style=x" or a bare "-platform" passes through
        // unchanged, and argv[0] is never split.
        const std::string::size_type equals = argument.find('=');
        const std::string option = argument.substr(0, equals);
        if (i > 0 && equals != std::string::npos &&
            (option == "-platform" || option == "--platform" || option == "-display" || option == "--display")) {
            arguments.push_back(option);
            arguments.push_back(argument.substr(equals + 1));
        } else {
            arguments.push_back(argument);
        }
    }
    return arguments;
}

std::optional<int> RefuseWithoutDisplay(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const DisplaySettings settings{qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
                                   qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("XDG_SESSION_TYPE"),
                                   qEnvironmentVariable("XDG_RUNTIME_DIR")};
    const DisplayProbe probe{XDisplayOpens, WaylandSocketOpens,
                             [&arguments](const QString& platform) { return PlatformInstalled(platform, arguments); }};
    // The first pass runs without catalogues. Only when it fails is a core application made and
    // the check repeated, so the text is translated; the probes then run a second time.
    if (!MissingDisplay(arguments, settings, probe))
        return std::nullopt;
    // Told again in the desktop's language.
    const EarlyCatalogues catalogues;
    const auto missing = MissingDisplay(arguments, settings, probe);
    std::fputs((*missing + u'\n').toLocal8Bit().constData(), stderr);
    return 1;
}

}  // namespace tessarin
