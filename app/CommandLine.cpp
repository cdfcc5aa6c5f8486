// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include "EarlyCatalogues.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace tessarin {

namespace {

struct QtOption {
    const char* name;
    bool takesValue;
};

// What QCoreApplication, QGuiApplication, QApplication and the xcb platform of Qt 6.4 take out
// of the arguments, each with one dash or two. Accepted here only to be left to Qt, which judges
// them; what it leaves behind is rejected afterwards.
constexpr QtOption QtOptions[] = {
    {"platform", true},     {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},       {"qwindowgeometry", true},    {"qwindowicon", true},
    {"qwindowtitle", true}, {"reverse", false},           {"session", true},
    {"testability", false}, {"style", true},              {"stylesheet", true},
    {"widgetcount", false}, {"qmljsdebugger", true},      {"display", true},
    {"geometry", true},     {"icon", true},               {"title", true},
    {"name", true},         {"visual", true},             {"nograb", false},
    {"dograb", false},
};

void AddOurOptions(QCommandLineParser& parser)
{
    // Qt's own options have one dash (-platform); ours take one or two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "A domino game: the double-six set against three computer players."));
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                      QCoreApplication::translate("CommandLine", "Print this help and exit.")});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                      QCoreApplication::translate("CommandLine", "Print the version and exit.")});
}

QString HelpText(const QCommandLineParser& parser)
{
    QString text = parser.helpText();
    // Qt names the program by the path it was started from, or by a placeholder before the
    // application object exists: name it the same way in both.
    text.replace(0, text.indexOf(u'\n'), QCoreApplication::translate("CommandLine", "Usage: tessarin [options]"));
    return text + u'\n' +
           QCoreApplication::translate("CommandLine",
                                "Qt's own options, such as -platform, -display and -style, are accepted too.") +
           u'\n';
}

CommandLineOutcome Reject(const QString& error, const QCommandLineParser& parser)
{
    return {1, {}, QStringLiteral("tessarin: ") + error + u'\n' + HelpText(parser)};
}

// A parse error first, as QCommandLineParser::process() does; then anything that is not an
// option, since the game takes no file or other argument.
std::optional<CommandLineOutcome> Refusal(QCommandLineParser& parser, const QStringList& arguments)
{
    if (!parser.parse(arguments))
        return Reject(parser.errorText(), parser);
    if (!parser.positionalArguments().isEmpty()) {
        const QString argument = parser.positionalArguments().constFirst();
        return Reject(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.").arg(argument), parser);
    }
    return std::nullopt;
}

std::optional<int> Deliver(const CommandLineOutcome& outcome)
{
    std::fputs(outcome.standardOutput.toLocal8Bit().constData(), stdout);
    std::fputs(outcome.standardError.toLocal8Bit().constData(), stderr);
    return outcome.exitStatus;
}

}  // namespace

CommandLineOutcome ReadCommandLine(const QStringList& arguments)
{
    if (arguments.size() <= 1)
        return {};
    QCommandLineParser parser;
    AddOurOptions(parser);
    for (const QtOption& qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    if (auto refusal = Refusal(parser, arguments))
        return *refusal;
    if (parser.isSet(QStringLiteral("version")))
        return {0, QStringLiteral("Tessarin " TESSARIN_VERSION "\n"), {}};
    if (parser.isSet(QStringLiteral("help")))
        return {0, HelpText(parser), {}};
    return {};
}

CommandLineOutcome ReadLeftoverArguments(const QStringList& arguments)
{
    if (arguments.size() <= 1)
        return {};
    QCommandLineParser parser;
    AddOurOptions(parser);
    if (auto refusal = Refusal(parser, arguments))
        return *refusal;
    return {};
}

std::optional<int> AnswerCommandLine(int argc, char* argv[])
{
    if (argc <= 1)
        return std::nullopt;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const EarlyCatalogues catalogues;
    return Deliver(ReadCommandLine(arguments));
}

std::optional<int> RejectLeftoverArguments()
{
    return Deliver(ReadLeftoverArguments(QCoreApplication::arguments()));
}

}  // namespace tessarin
